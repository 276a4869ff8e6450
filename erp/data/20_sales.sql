-- Sales: every banking day, company 1 issues 10, company 2 four and company
-- 3 one title per scale unit. Companies 1 and 2 invoice goods through an
-- outgoing note with an electronic invoice (a few of company 1's titles
-- have no note); company 3 bills services without notes. Also the
-- abatements granted on titles and the customers' returns with the four
-- ways they are settled.

CREATE TEMPORARY TABLE venda AS
SELECT v.*,
       1 + (hashint8extended(v.k::bigint, 40) & 2147483647) % (150 * :scale) AS cliente,
       v.empresa <> 3 AND NOT (v.empresa = 1 AND pg_temp.rnd(v.k, 41) < 0.04) AS com_nota,
       CASE v.empresa
         WHEN 1 THEN CASE WHEN pg_temp.rnd(v.k, 42) < 0.7 THEN 4 ELSE 8 END
         WHEN 2 THEN CASE WHEN pg_temp.rnd(v.k, 42) < 0.6 THEN 5 ELSE 6 END
       END AS almoxarifado,
       CASE WHEN pg_temp.rnd(v.k, 43) < 0.60 THEN 1 WHEN pg_temp.rnd(v.k, 43) < 0.70 THEN 2
            WHEN pg_temp.rnd(v.k, 43) < 0.85 THEN 3 WHEN pg_temp.rnd(v.k, 43) < 0.95 THEN 4 ELSE 5 END AS especie,
       CASE WHEN v.empresa = 3 THEN 30 ELSE (ARRAY[28, 35, 42, 56])[1 + v.k::integer % 4] END AS prazo,
       CASE WHEN pg_temp.rnd(v.k, 44) < 0.02 THEN 'C' ELSE 'I' END AS situacao,
       pg_temp.rint(v.k, 45, 1, 3) AS itens
  FROM (SELECT row_number() OVER (ORDER BY d.data, e.empresa, g.i) AS k, d.data, d.mes, e.empresa
          FROM dia d
         CROSS JOIN (VALUES (1, 10), (2, 4), (3, 1)) e(empresa, n)
         CROSS JOIN LATERAL generate_series(1, e.n * :scale) g(i)
         WHERE d.util) v;
ANALYZE venda;

CREATE TEMPORARY TABLE venda_item AS
SELECT v.k, j, v.k * 10 + j AS item, p.codigo_material, p.fator,
       pg_temp.rint(v.k * 10 + j, 46, 2, 40) AS volumes,
       round(pg_temp.rint(v.k * 10 + j, 46, 2, 40) * p.fator * p.preco
             * (0.97 + 0.08 * pg_temp.rnd(v.k * 10 + j, 47)), 2) AS total
  FROM venda v
 CROSS JOIN LATERAL generate_series(1, v.itens) j
  JOIN (SELECT row_number() OVER (ORDER BY codigo_material) - 1 AS i, * FROM produto_base) p
    ON p.i = (hashint8extended(v.k * 10 + j, 48) & 2147483647) % 42
 WHERE v.com_nota;
ANALYZE venda_item;

INSERT INTO zepra_nfe.nota_fiscal (id_nota_fiscal, chave_acesso, codigo_empresa, data_emissao)
SELECT k, '3126' || lpad(k::text, 40, '0'), empresa, data FROM venda WHERE com_nota;

INSERT INTO zepra_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_material, quantidade, quantidade_volumes, total_item)
SELECT item, k, codigo_material, volumes * fator, volumes, total FROM venda_item;

INSERT INTO zepra_mat.nota_saida
  (sequencial_nota_saida, nota_saida, serie, codigo_empresa, codigo_cliente, codigo_almoxarifado,
   id_nota_fiscal, situacao, data_emissao, valor_total)
SELECT v.k, 500000 + v.k, '1', v.empresa, v.cliente, v.almoxarifado, v.k, v.situacao, v.data, i.total
  FROM venda v
  JOIN (SELECT k, sum(total) AS total FROM venda_item GROUP BY k) i ON i.k = v.k;

INSERT INTO zepra_fin.titulo_receber
  (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente, origem, id_especie_cobranca,
   sequencial_especie_titulo, codigo_empenho, codigo_indice, data_emissao, data_vencimento, valor)
SELECT v.k,
       CASE WHEN v.com_nota THEN (500000 + v.k)::text ELSE 'RPS' || v.k::text END || '/1',
       v.empresa, v.cliente, 'F', v.especie, CASE WHEN v.com_nota THEN 1 ELSE 5 END, 10, 1,
       v.data, pg_temp.dia_util(v.data + v.prazo),
       coalesce(n.valor_total, round(pg_temp.rint(v.k, 49, 80000, 650000) / 100.0, 2))
  FROM venda v LEFT JOIN zepra_mat.nota_saida n ON n.sequencial_nota_saida = v.k;

INSERT INTO zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT k, k FROM venda WHERE com_nota;

-- A cancelled note's title is cancelled the next day.
INSERT INTO zepra_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto)
SELECT t.sequencial_titulo_receber * 10 + 8, t.sequencial_titulo_receber, 10, pg_temp.dia_util(t.data_emissao + 1), t.valor
  FROM venda v JOIN zepra_fin.titulo_receber t ON t.sequencial_titulo_receber = v.k
 WHERE v.situacao = 'C' AND v.com_nota;

------------------------------------------------------------------------------
-- Abatements granted before the due date: 3% ordinary ones (instruction
-- 10), 1% by commercial agreement (36), each written off for value; and a
-- few protest costs (12), which are no abatement of the title.

CREATE TEMPORARY TABLE abatimento AS
SELECT t.sequencial_titulo_receber AS titulo,
       CASE WHEN r < 0.03 THEN 10 WHEN r < 0.04 THEN 36 ELSE 12 END AS instrucao,
       pg_temp.dia_util(t.data_emissao + pg_temp.rint(t.sequencial_titulo_receber, 53, 3, 10)) AS data,
       CASE WHEN r < 0.04 THEN round(t.valor * pg_temp.rint(t.sequencial_titulo_receber, 54, 2, 8) / 100.0, 2)
            ELSE 12.50 END AS valor
  FROM zepra_fin.titulo_receber t
  JOIN venda v ON v.k = t.sequencial_titulo_receber
 CROSS JOIN LATERAL (SELECT pg_temp.rnd(t.sequencial_titulo_receber, 52) AS r) x
 WHERE x.r < 0.045 AND v.situacao = 'I';
DELETE FROM abatimento WHERE data > :fim;

INSERT INTO zepra_fin.instrucao_titulo
  (id_instrucao_titulo, sequencial_titulo_receber, codigo_instrucao_cobranca, data, complemento)
SELECT titulo * 10 + 1, titulo, instrucao, data, to_char(valor, 'FM9999999990.00') FROM abatimento;

-- Every second ordinary abatement is booked when the bank confirms it, a
-- week after it was granted (and within the history).
INSERT INTO zepra_fin.recebimento_fatura
  (id_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto, data_concessao)
SELECT titulo * 10 + 5, titulo, 3, coalesce(confirmado, data), valor,
       CASE WHEN confirmado IS NOT NULL THEN data END
  FROM abatimento
 CROSS JOIN LATERAL (SELECT pg_temp.dia_util(data + 7) AS d) c
 CROSS JOIN LATERAL (SELECT CASE WHEN instrucao = 10 AND titulo % 2 = 0 AND c.d <= :fim THEN c.d END AS confirmado) x
 WHERE instrucao <> 12;

------------------------------------------------------------------------------
-- Customers' returns: about 2.5% of company 1's notes come back 5 to 20
-- days later, whole ('I') or in part ('P'), through an incoming note.

CREATE TEMPORARY TABLE devolucao_venda AS
SELECT v.k, v.cliente, v.almoxarifado, 500000000 + v.k AS nota_entrada,
       pg_temp.dia_util(v.data + pg_temp.rint(v.k, 61, 5, 20)) AS data,
       CASE WHEN pg_temp.rnd(v.k, 62) < 0.3 THEN 'I' ELSE 'P' END AS operacao,
       pg_temp.rnd(v.k, 63) AS acerto
  FROM venda v
 WHERE v.empresa = 1 AND v.com_nota AND v.situacao = 'I' AND pg_temp.rnd(v.k, 60) < 0.025;
DELETE FROM devolucao_venda WHERE data > :fim;

INSERT INTO zepra_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, unidade_entrada,
   valor_mercadoria, valor_ipi, valor_icms_st, valor_frete, despesas_acessorias, desconto_nota)
SELECT d.nota_entrada * 100 + i.j, d.nota_entrada, i.codigo_material, round(i.volumes * s.parte, 3), 'CX',
       round(i.total * s.parte, 2), 0, 0, 0, 0, 0
  FROM devolucao_venda d
  JOIN venda_item i ON i.k = d.k
 CROSS JOIN LATERAL (SELECT CASE WHEN d.operacao = 'I' THEN 1 ELSE 0.2 + 0.3 * pg_temp.rnd(d.k, 64) END AS parte) s;

INSERT INTO zepra_mat.nota_entrada
  (sequencial_nota_entrada, nota_entrada, serie, codigo_empresa, codigo_cliente, sequencial_categoria_entrada,
   codigo_almoxarifado, situacao, data_emissao, data_entrada, valor_total)
SELECT d.nota_entrada, 300000 + d.k, '2', 1, d.cliente, 2, d.almoxarifado, 'F', d.data, d.data,
       (SELECT sum(i.valor_mercadoria) FROM zepra_mat.item_entrada i WHERE i.sequencial_nota_entrada = d.nota_entrada)
  FROM devolucao_venda d;

INSERT INTO zepra_ven.boletim_ocorrencia_dev
  (id_boletim_ocorrencia_dev, sequencial_nota_entrada, codigo_cliente, operacao, sequencial_pedido, data)
SELECT k, nota_entrada, cliente, operacao, 800000 + k, data FROM devolucao_venda;

CREATE TEMPORARY TABLE devolucao_acerto AS
SELECT d.*, n.valor_total AS valor,
       zepra_fin.pkg_titulo_receber_valor_aberto(d.k, :fim) AS valor_titulo   -- what is left to abate
  FROM devolucao_venda d
  JOIN zepra_mat.nota_entrada n ON n.sequencial_nota_entrada = d.nota_entrada;

-- 45%: abated from the sold title (a tenth of these abatements partly
-- reversed three days later)...
INSERT INTO zepra_fin.instrucao_titulo
  (id_instrucao_titulo, sequencial_titulo_receber, codigo_instrucao_cobranca, id_boletim_ocorrencia_dev, data, complemento)
SELECT k * 10 + 2, k, 10, k, data, to_char(least(valor, valor_titulo), 'FM9999999990.00')
  FROM devolucao_acerto WHERE acerto < 0.45 AND valor_titulo > 0
UNION ALL
SELECT k * 10 + 3, k, 11, k, pg_temp.dia_util(data + 3), to_char(round(least(valor, valor_titulo) * 0.1, 2), 'FM9999999990.00')
  FROM devolucao_acerto WHERE acerto < 0.045 AND valor_titulo > 0 AND pg_temp.dia_util(data + 3) <= :fim;

INSERT INTO zepra_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto)
SELECT k * 10 + 6, k, 5, data, least(valor, valor_titulo) FROM devolucao_acerto WHERE acerto < 0.45 AND valor_titulo > 0
UNION ALL
SELECT k * 10 + 7, k, 5, pg_temp.dia_util(data + 3), -round(least(valor, valor_titulo) * 0.1, 2)
  FROM devolucao_acerto WHERE acerto < 0.045 AND valor_titulo > 0 AND pg_temp.dia_util(data + 3) <= :fim;

-- ... 40%: a payable to the customer (account 320), which 20% offset
-- against what the customer is owed and 20% pay through the bank (with the
-- other payables, 50_payments.sql)...
INSERT INTO zepra_fin.titulo_pagar
  (sequencial_titulo_pagar, numero_titulo, codigo_empresa, origem, codigo_indice, data_emissao, data_vencimento, valor)
SELECT 250000000 + k, 'DEV' || (300000 + k)::text, 1, 'D', 1, data, pg_temp.dia_util(data + 10), valor
  FROM devolucao_acerto WHERE acerto >= 0.45 AND acerto < 0.85;

INSERT INTO zepra_fin.custo_titulo_pagar
  (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor)
SELECT (250000000 + k) * 10 + 1, 250000000 + k, 320, 2, valor
  FROM devolucao_acerto WHERE acerto >= 0.45 AND acerto < 0.85;

INSERT INTO zepra_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data, valor_bruto)
SELECT (250000000 + k) * 10 + 5, 250000000 + k, 5, pg_temp.dia_util(data + 10), valor
  FROM devolucao_acerto WHERE acerto >= 0.45 AND acerto < 0.65 AND pg_temp.dia_util(data + 10) <= :fim;

INSERT INTO zepra_fin.transacao_receber_pagar (id_transacao_receber_pagar, id_transacao_pagamento, sequencial_nota_entrada)
SELECT k, 900000000 + k, nota_entrada
  FROM devolucao_acerto WHERE acerto >= 0.45 AND acerto < 0.65 AND pg_temp.dia_util(data + 10) <= :fim;

INSERT INTO zepra_fin.transacao_pagar_efetuada (id_transacao_pagar_efetuada, id_transacao_pagamento, id_pagamento_fatura)
SELECT k, 900000000 + k, (250000000 + k) * 10 + 5
  FROM devolucao_acerto WHERE acerto >= 0.45 AND acerto < 0.65 AND pg_temp.dia_util(data + 10) <= :fim;

INSERT INTO zepra_mat.vencimentos_nota
  (id_vencimento_nota, sequencial_nota_entrada, sequencial_titulo_pagar, data_vencimento, valor_pago)
SELECT 250000000 + k, nota_entrada, 250000000 + k, pg_temp.dia_util(data + 10), valor
  FROM devolucao_acerto WHERE acerto >= 0.65 AND acerto < 0.85;

-- ... 10%: refunded by hand through the bank (history 453); the rest is
-- still to be settled.
INSERT INTO zepra_fin.movimento_bancario
  (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento, codigo_historico,
   data, valor, documento, complemento, origem)
SELECT 450000000000 + k, 1, 2, 453, pg_temp.dia_util(data + 7), valor, 'TED' || k::text,
       'RESSARCIMENTO DEVOLUÇÃO NF ' || (300000 + k)::text, 'M'
  FROM devolucao_acerto WHERE acerto >= 0.85 AND acerto < 0.95 AND pg_temp.dia_util(data + 7) <= :fim;
