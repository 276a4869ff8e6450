-- Purchases: weekly notes of goods for resale per warehouse and family,
-- their items and supplier titles (account 57), and the purchase returns
-- (an outgoing note to the supplier, settled by abating the supplier's
-- title or by a receivable from the supplier). Titles are paid later, with
-- every other payable (50_payments.sql).

-- Every Tuesday (or the next banking day), :scale notes per warehouse and
-- family, which together buy back what the warehouse sold of each material
-- of the family in the week before (so stock holds at about its opening
-- level); a family with nothing to buy that week gets no note.
CREATE TEMPORARY TABLE reposicao AS
SELECT v.almoxarifado, p.familia, i.codigo_material,
       -- the Tuesday after the sale
       v.data + (8 - extract(isodow FROM v.data)::integer + 1) % 7 + CASE WHEN extract(isodow FROM v.data) = 2 THEN 7 ELSE 0 END AS terca,
       sum(i.volumes) AS caixas
  FROM venda v
  JOIN venda_item i ON i.k = v.k
  JOIN produto_base p ON p.codigo_material = i.codigo_material
 WHERE v.situacao = 'I'
 GROUP BY 1, 2, 3, 4;

CREATE TEMPORARY TABLE compra AS
SELECT row_number() OVER (ORDER BY x.terca, x.almoxarifado, x.familia, s) AS n,
       pg_temp.dia_util(x.terca) AS data_entrada, x.terca, x.almoxarifado, a.codigo_empresa AS empresa, x.familia, s,
       x.familia * 10 + 1 + ((x.terca - date :'inicio') / 7 + s) % 3 AS fornecedor
  FROM (SELECT DISTINCT terca, almoxarifado, familia FROM reposicao) x
  JOIN zepra_mat.almoxarifado a ON a.codigo_almoxarifado = x.almoxarifado
 CROSS JOIN generate_series(1, :scale) s
 WHERE pg_temp.dia_util(x.terca) <= :fim;
ANALYZE compra;

CREATE TEMPORARY TABLE compra_item AS
SELECT c.n, 1000000 + c.n AS nota,
       (1000000 + c.n) * 100 + row_number() OVER (PARTITION BY c.n ORDER BY r.codigo_material) AS item,
       c.empresa, c.familia, c.fornecedor, c.data_entrada, r.codigo_material, p.fator,
       ceil(r.caixas / :scale::numeric) AS caixas,
       zepra_mat.custo_medio(r.codigo_material, c.data_entrada, c.empresa) AS custo
  FROM compra c
  JOIN reposicao r ON r.terca = c.terca AND r.almoxarifado = c.almoxarifado AND r.familia = c.familia
  JOIN produto_base p ON p.codigo_material = r.codigo_material;

ANALYZE compra_item;

CREATE TEMPORARY TABLE compra_valor AS
SELECT i.*, round(i.caixas * i.fator * i.custo, 2) AS mercadoria
  FROM compra_item i;

INSERT INTO zepra_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, unidade_entrada,
   valor_mercadoria, valor_ipi, valor_icms_st, valor_frete, despesas_acessorias, desconto_nota)
SELECT item, nota, codigo_material, caixas, 'CX', mercadoria,
       round(mercadoria * CASE familia WHEN 2 THEN 0.04 WHEN 4 THEN 0.05 ELSE 0 END, 2),
       CASE WHEN familia = 2 THEN round(mercadoria * 0.09, 2) ELSE 0 END,
       round(mercadoria * 0.012, 2),
       CASE WHEN fornecedor % 3 = 0 THEN round(mercadoria * 0.003, 2) ELSE 0 END,
       CASE WHEN n % 4 = 0 THEN round(mercadoria * 0.01, 2) ELSE 0 END
  FROM compra_valor;

INSERT INTO zepra_mat.nota_entrada
  (sequencial_nota_entrada, nota_entrada, serie, codigo_empresa, codigo_fornecedor, sequencial_categoria_entrada,
   codigo_almoxarifado, situacao, data_emissao, data_entrada, valor_total)
SELECT 1000000 + c.n, 100000 + c.n, '1', c.empresa, c.fornecedor, 1, c.almoxarifado, 'F',
       c.data_entrada - 2, c.data_entrada,
       i.total
  FROM compra c
  JOIN (SELECT sequencial_nota_entrada,
               sum(coalesce(valor_mercadoria, 0) + coalesce(valor_ipi, 0) + coalesce(valor_icms_st, 0)
                   + coalesce(valor_frete, 0) + coalesce(despesas_acessorias, 0) - coalesce(desconto_nota, 0)) AS total
          FROM zepra_mat.item_entrada
         WHERE sequencial_nota_entrada BETWEEN 1000001 AND 499999999
         GROUP BY sequencial_nota_entrada) i ON i.sequencial_nota_entrada = 1000000 + c.n;

-- Supplier titles: one or two instalments 28 days apart, each booked in
-- full to account 57.
CREATE TEMPORARY TABLE compra_titulo AS
SELECT 100000000 + c.n * 10 + p AS titulo, c.n, n.sequencial_nota_entrada AS nota, c.empresa, c.fornecedor,
       c.data_entrada, p, pg_temp.dia_util(c.data_entrada + 28 * p) AS vencimento,
       CASE WHEN p < 1 + c.n % 2 THEN round(n.valor_total / (1 + c.n % 2), 2)
            ELSE n.valor_total - round(n.valor_total / (1 + c.n % 2), 2) * (c.n % 2) END AS valor
  FROM compra c
  JOIN zepra_mat.nota_entrada n ON n.sequencial_nota_entrada = 1000000 + c.n
 CROSS JOIN generate_series(1, 2) p
 WHERE p <= 1 + c.n % 2;
ANALYZE compra_titulo;

INSERT INTO zepra_fin.titulo_pagar
  (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_fornecedor, origem, sequencial_nota_entrada,
   codigo_indice, data_emissao, data_vencimento, valor)
SELECT titulo, (100000 + n)::text || '/' || p, empresa, fornecedor, 'M', nota, 1, data_entrada, vencimento, valor
  FROM compra_titulo;

INSERT INTO zepra_fin.custo_titulo_pagar
  (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor)
SELECT titulo * 10 + 1, titulo, 57, NULL, valor FROM compra_titulo;

------------------------------------------------------------------------------
-- Purchase returns: about 4% of company 1's notes send part of the goods
-- back a few days after entry.

CREATE TEMPORARY TABLE devolucao_compra AS
SELECT c.n, 700000000 + c.n AS nota_saida, c.fornecedor, c.almoxarifado,
       pg_temp.dia_util(c.data_entrada + pg_temp.rint(c.n, 31, 3, 10)) AS data,
       round(n.valor_total * (0.10 + 0.20 * pg_temp.rnd(c.n, 32)), 2) AS valor,
       n.valor_total, n.sequencial_nota_entrada AS nota_entrada,
       pg_temp.rnd(c.n, 33) < 0.5 AS abate_titulo
  FROM compra c
  JOIN zepra_mat.nota_entrada n ON n.sequencial_nota_entrada = 1000000 + c.n
 WHERE c.empresa = 1 AND pg_temp.rnd(c.n, 30) < 0.04;
DELETE FROM devolucao_compra WHERE data > :fim;

INSERT INTO zepra_nfe.nota_fiscal (id_nota_fiscal, chave_acesso, codigo_empresa, data_emissao)
SELECT nota_saida, '3126' || lpad(nota_saida::text, 40, '0'), 1, data FROM devolucao_compra;

-- The returned goods: part of the note's first item.
INSERT INTO zepra_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_material, quantidade, quantidade_volumes, total_item)
SELECT d.nota_saida * 10 + 1, d.nota_saida, i.codigo_material,
       round(i.quantidade * p.fator * least(1, d.valor / i.valor_mercadoria), 3),
       ceil(i.quantidade * least(1, d.valor / i.valor_mercadoria)), d.valor
  FROM devolucao_compra d
  JOIN zepra_mat.item_entrada i ON i.sequencial_item_entrada = d.nota_entrada * 100 + 1
  JOIN produto_base p ON p.codigo_material = i.codigo_material;

INSERT INTO zepra_mat.nota_saida
  (sequencial_nota_saida, nota_saida, serie, codigo_empresa, codigo_fornecedor, codigo_almoxarifado,
   id_nota_fiscal, situacao, data_emissao, valor_total)
SELECT nota_saida, 900000 + n, '1', 1, fornecedor, almoxarifado, nota_saida, 'I', data, valor FROM devolucao_compra;

INSERT INTO zepra_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida, sequencial_nota_entrada)
SELECT n, nota_saida, nota_entrada FROM devolucao_compra;

-- Settled by abating the note's first supplier title...
INSERT INTO zepra_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data, valor_bruto)
SELECT (100000000 + d.n * 10 + 1) * 10 + 7, 100000000 + d.n * 10 + 1, 13, d.data, least(d.valor, t.valor)
  FROM devolucao_compra d JOIN compra_titulo t ON t.titulo = 100000000 + d.n * 10 + 1
 WHERE d.abate_titulo;

INSERT INTO zepra_mat.nota_devolucao_abatimento (id_nota_devolucao_abatimento, id_nota_devolucao, id_pagamento_fatura)
SELECT n, n, (100000000 + n * 10 + 1) * 10 + 7 FROM devolucao_compra WHERE abate_titulo;

-- ... or by a receivable from the supplier, due in 30 days.
INSERT INTO zepra_fin.titulo_receber
  (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente, origem, id_especie_cobranca,
   sequencial_especie_titulo, codigo_empenho, codigo_indice, data_emissao, data_vencimento, valor)
SELECT 200000000 + n, 'DEV' || (900000 + n)::text, 1, 900000 + fornecedor, 'D', 4, 1, 25, 1,
       data, pg_temp.dia_util(data + 30), valor
  FROM devolucao_compra WHERE NOT abate_titulo;

INSERT INTO zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT 200000000 + n, nota_saida FROM devolucao_compra WHERE NOT abate_titulo;
