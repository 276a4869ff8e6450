-- Payments of the payable titles through the bank: supplier titles (a few
-- with a rebate or a write-off by agreement before), expenses, taxes, loan
-- instalments, refunds and advances. Then the write-off date of every
-- title, receivable and payable, from its write-off ledger.

-- Every month, per company and scale unit, a supplier grants a rebate
-- (occurrence 5, 3% of a title, ten days before it is due) and another title
-- is written off in part by agreement (4%, three days before it is due).
CREATE TEMPORARY TABLE ajuste_fornecedor AS
SELECT * FROM (
  SELECT t.titulo, t.valor, k.tipo, x.data, round(t.valor * k.taxa, 2) AS abatimento,
         row_number() OVER (PARTITION BY t.empresa, k.tipo, date_trunc('month', x.data)
                            ORDER BY pg_temp.rnd(t.titulo, 101), t.titulo) AS ordem
    FROM compra_titulo t
   CROSS JOIN (VALUES ('abatimento', 10, 0.03), ('acordo', 3, 0.04)) k(tipo, dias, taxa)
   CROSS JOIN LATERAL (SELECT pg_temp.dia_util(t.vencimento - k.dias) AS data) x
   WHERE NOT EXISTS (SELECT FROM zepra_fin.pagamento_fatura f WHERE f.sequencial_titulo_pagar = t.titulo)
) a
 WHERE ordem <= :scale AND data <= :fim;

INSERT INTO zepra_fin.historico_ocorrencia
  (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar, data, complemento, observacao)
SELECT titulo * 10 + 5, titulo, 5, data, to_char(abatimento, 'FM9999999990.00'), 'ABATIMENTO POR AVARIA NA ENTREGA'
  FROM ajuste_fornecedor WHERE tipo = 'abatimento';

INSERT INTO zepra_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data, valor_bruto)
SELECT titulo * 10 + CASE tipo WHEN 'abatimento' THEN 3 ELSE 6 END, titulo, CASE tipo WHEN 'abatimento' THEN 3 ELSE 14 END,
       data, abatimento
  FROM ajuste_fornecedor;

-- What is still open is paid: supplier titles 12% five days early with a
-- 1.5% discount, 9% up to 15 days late with interest and a 2% fine, 3%
-- not yet; the other titles on their due date. Refused advances are never
-- paid.
CREATE TEMPORARY TABLE pagamento AS
WITH titulo AS (
  SELECT t.*, pg_temp.rnd(t.sequencial_titulo_pagar, 102) AS p,
         zepra_fin.pkg_titulo_pagar_valor_aberto(t.sequencial_titulo_pagar, :fim) AS aberto
    FROM zepra_fin.titulo_pagar t
   WHERE t.situacao_aprovacao <> 'R'
), plano AS (
  SELECT t.*, pg_temp.dia_util(t.data_vencimento + CASE
           WHEN t.origem NOT IN ('M', 'O') THEN 0
           WHEN t.p < 0.12 THEN -5
           WHEN t.p >= 0.88 THEN pg_temp.rint(t.sequencial_titulo_pagar, 103, 3, 15)
           ELSE 0 END) AS data
    FROM titulo t
   WHERE t.aberto > 0 AND NOT (t.origem IN ('M', 'O') AND t.p >= 0.97)
)
SELECT p.sequencial_titulo_pagar AS titulo, p.sequencial_titulo_pagar * 10 + 1 AS pagamento, p.numero_titulo,
       p.codigo_empresa, p.data_vencimento, p.data, p.aberto,
       CASE WHEN p.data < p.data_vencimento THEN round(p.aberto * 0.015, 2) ELSE 0 END AS desconto,
       CASE WHEN p.data > p.data_vencimento THEN round(p.aberto * 0.00033 * (p.data - p.data_vencimento), 2) ELSE 0 END AS juros,
       CASE WHEN p.data > p.data_vencimento THEN round(p.aberto * 0.02, 2) ELSE 0 END AS multa,
       CASE p.codigo_empresa
         WHEN 1 THEN CASE WHEN pg_temp.rnd(p.sequencial_titulo_pagar, 104) < 0.65 THEN 1 ELSE 2 END
         WHEN 2 THEN 11 ELSE 21 END AS conta
  FROM plano p
 WHERE p.data <= :fim;

INSERT INTO zepra_fin.movimento_bancario
  (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento, codigo_historico,
   data, valor, documento, complemento, origem)
SELECT 200000000000 + pagamento, conta, 2, 2, data, aberto - desconto + juros + multa,
       left(numero_titulo, 20), 'PAGAMENTO TÍTULO ' || numero_titulo, 'P'
  FROM pagamento;

INSERT INTO zepra_fin.pagamento_titulo
  (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, codigo_tipo_baixa, data,
   valor_bruto, valor_liquido, desconto1, desconto2, acrescimo1, acrescimo2)
SELECT pagamento, titulo, 200000000000 + pagamento, 1, data, aberto, aberto - desconto + juros + multa,
       desconto, 0, juros, multa
  FROM pagamento;

INSERT INTO zepra_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data, valor_bruto)
SELECT pagamento, titulo, 1, data, aberto FROM pagamento;

------------------------------------------------------------------------------
-- A title is written off on the day its write-offs reach its value.

UPDATE zepra_fin.titulo_receber t
   SET data_baixa = b.data
  FROM (SELECT DISTINCT ON (sequencial_titulo_receber) sequencial_titulo_receber, data
          FROM (SELECT f.sequencial_titulo_receber, f.data, t.valor,
                       sum(f.valor_bruto) OVER (PARTITION BY f.sequencial_titulo_receber
                                                ORDER BY f.data, f.id_recebimento_fatura) AS acumulado
                  FROM zepra_fin.recebimento_fatura f
                  JOIN zepra_fin.titulo_receber t ON t.sequencial_titulo_receber = f.sequencial_titulo_receber) x
         WHERE acumulado >= valor
         ORDER BY sequencial_titulo_receber, data) b
 WHERE t.sequencial_titulo_receber = b.sequencial_titulo_receber;

UPDATE zepra_fin.titulo_pagar t
   SET data_baixa = b.data
  FROM (SELECT DISTINCT ON (sequencial_titulo_pagar) sequencial_titulo_pagar, data
          FROM (SELECT f.sequencial_titulo_pagar, f.data, t.valor,
                       sum(f.valor_bruto) OVER (PARTITION BY f.sequencial_titulo_pagar
                                                ORDER BY f.data, f.id_pagamento_fatura) AS acumulado
                  FROM zepra_fin.pagamento_fatura f
                  JOIN zepra_fin.titulo_pagar t ON t.sequencial_titulo_pagar = f.sequencial_titulo_pagar) x
         WHERE acumulado >= valor
         ORDER BY sequencial_titulo_pagar, data) b
 WHERE t.sequencial_titulo_pagar = b.sequencial_titulo_pagar;
