-- Receipts of the receivable titles, with their bank movements; losses and
-- renegotiations of overdue sales titles; unidentified credits and customer
-- advances (most identified later by receipts, some returned, reversed or
-- still pending), pre-dated cheques.

-- Losses (1.5% of sales titles, 90 days after due) and renegotiations
-- (2.5%, 30 days after due, into three monthly promissory notes with 2%
-- interest, origin 'O').
CREATE TEMPORARY TABLE atraso AS
SELECT t.sequencial_titulo_receber AS titulo, t.codigo_empresa, t.codigo_cliente,
       t.numero_titulo, p.p,
       pg_temp.dia_util(t.data_vencimento + CASE WHEN p.p < 0.955 THEN 90 ELSE 30 END) AS data,
       zepra_fin.pkg_titulo_receber_valor_aberto(t.sequencial_titulo_receber, :fim) AS aberto
  FROM zepra_fin.titulo_receber t
 CROSS JOIN LATERAL (SELECT pg_temp.rnd(t.sequencial_titulo_receber, 70) AS p) p
 WHERE t.origem = 'F' AND (p.p >= 0.975 OR p.p >= 0.94 AND p.p < 0.955);
DELETE FROM atraso WHERE data > :fim OR aberto <= 0;

INSERT INTO zepra_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto)
SELECT titulo * 10 + 9, titulo, CASE WHEN p < 0.955 THEN 11 ELSE 12 END, data, aberto FROM atraso;

INSERT INTO zepra_fin.titulo_receber
  (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente, origem, id_especie_cobranca,
   sequencial_especie_titulo, codigo_empenho, codigo_indice, data_emissao, data_vencimento, valor)
SELECT 100000000 + a.titulo * 10 + n, 'RN' || a.titulo::text || '/' || n, a.codigo_empresa, a.codigo_cliente, 'O',
       1, 2, 10, 1, a.data, pg_temp.dia_util(a.data + 30 * n),
       CASE WHEN n < 3 THEN round(a.aberto * 1.02 / 3, 2) ELSE round(a.aberto * 1.02, 2) - 2 * round(a.aberto * 1.02 / 3, 2) END
  FROM atraso a CROSS JOIN generate_series(1, 3) n
 WHERE a.p >= 0.975;

------------------------------------------------------------------------------
-- Planned receipts. Sales titles: 60% on time (a 1% discount when paid two
-- or more days early), 22% late with interest (0.033% a day) and a 2% fine,
-- 6% in two halves, 4% through a deposit not identified at once, 2%
-- through a customer's advance; the rest are lost, renegotiated or still
-- open. Other titles: 85% on their due date.

CREATE TEMPORARY TABLE plano AS
WITH titulo AS (
  SELECT t.*, pg_temp.rnd(t.sequencial_titulo_receber, 70) AS p,
         zepra_fin.pkg_titulo_receber_valor_aberto(t.sequencial_titulo_receber, :fim) AS aberto
    FROM zepra_fin.titulo_receber t
), parcela AS (
  SELECT t.*, 1 AS j, t.aberto AS parte,
         pg_temp.dia_util(t.data_vencimento + CASE
           WHEN t.origem <> 'F' THEN 0
           WHEN t.p < 0.60 THEN pg_temp.rint(t.sequencial_titulo_receber, 71, -3, 2)
           WHEN t.p < 0.82 THEN pg_temp.rint(t.sequencial_titulo_receber, 72, 3, 40)
           WHEN t.p >= 0.88 THEN pg_temp.rint(t.sequencial_titulo_receber, 73, 0, 5)
           ELSE 0 END) AS data,
         CASE WHEN t.origem = 'F' AND t.p >= 0.92 THEN 'A'
              WHEN t.origem = 'F' AND t.p >= 0.88 THEN 'I' ELSE 'B' END AS modo
    FROM titulo t
   WHERE t.aberto > 0
     AND (t.origem = 'F' AND (t.p < 0.82 OR t.p >= 0.88 AND t.p < 0.94) OR t.origem <> 'F' AND t.p < 0.85)
  UNION ALL
  SELECT t.*, j, CASE j WHEN 1 THEN round(t.aberto / 2, 2) ELSE t.aberto - round(t.aberto / 2, 2) END,
         pg_temp.dia_util(t.data_vencimento + 20 * (j - 1)), 'B'
    FROM titulo t CROSS JOIN generate_series(1, 2) j
   WHERE t.aberto > 0 AND t.origem = 'F' AND t.p >= 0.82 AND t.p < 0.88
)
SELECT p.sequencial_titulo_receber AS titulo, p.sequencial_titulo_receber * 10 + p.j AS recebimento,
       p.codigo_empresa AS empresa, p.codigo_cliente AS cliente, p.id_especie_cobranca AS especie,
       p.numero_titulo, p.data_vencimento AS vencimento, p.parte, p.data, p.modo,
       CASE WHEN p.data < p.data_vencimento - 1 THEN round(p.parte * 0.01, 2) ELSE 0 END AS desconto,
       CASE WHEN p.data > p.data_vencimento THEN round(p.parte * 0.00033 * (p.data - p.data_vencimento), 2) ELSE 0 END AS juros,
       CASE WHEN p.data > p.data_vencimento + 2 THEN round(p.parte * 0.02, 2) ELSE 0 END AS multa,
       -- the bank movement: its account and date (boletos reach the account the next day, card sales two days later)
       CASE WHEN p.modo <> 'B' THEN CASE p.codigo_empresa WHEN 1 THEN 2 WHEN 2 THEN 11 ELSE 21 END
            WHEN p.codigo_empresa = 1 THEN CASE WHEN p.id_especie_cobranca IN (1, 3) THEN 3
                                                WHEN p.id_especie_cobranca = 4 THEN 2 ELSE 1 END
            WHEN p.codigo_empresa = 2 THEN CASE WHEN p.id_especie_cobranca IN (1, 3) THEN 12 ELSE 11 END
            ELSE 21 END AS conta,
       CASE WHEN p.modo <> 'B' THEN pg_temp.dia_util(p.data - pg_temp.rint(p.sequencial_titulo_receber, 74, 3, 12))
            ELSE pg_temp.dia_util(p.data + CASE p.id_especie_cobranca WHEN 1 THEN 1 WHEN 3 THEN 2 ELSE 0 END) END AS data_movimento
  FROM parcela p;

-- Deposits for titles paid after the last day are still unidentified credits.
DELETE FROM plano WHERE data_movimento > :fim;
ANALYZE plano;

INSERT INTO zepra_fin.movimento_bancario
  (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento, codigo_historico,
   data, valor, documento, complemento, origem)
SELECT 100000000000 + recebimento, conta, CASE WHEN especie IN (1, 3) THEN 3 ELSE 1 END, 1, data_movimento,
       parte - desconto + juros + multa, left(numero_titulo, 20), 'RECEBIMENTO TÍTULO ' || numero_titulo, 'R'
  FROM plano WHERE modo = 'B' AND data <= :fim;

-- A deposit that pays a title arrives a few days before it is identified;
-- a quarter of them carry a few reais more than the title, which the
-- current account adjustments take up.
INSERT INTO zepra_fin.movimento_bancario
  (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento, codigo_historico,
   data, valor, documento, complemento, origem)
SELECT 300000000000 + recebimento, conta, 1, 9, data_movimento,
       parte - desconto + juros + multa
       + CASE WHEN pg_temp.rnd(recebimento, 75) < 0.25 THEN round(pg_temp.rint(recebimento, 76, 50, 3500) / 100.0, 2) ELSE 0 END,
       'DEP' || recebimento::text, 'DEPÓSITO NÃO IDENTIFICADO', 'M'
  FROM plano WHERE modo <> 'B';

INSERT INTO zepra_fin.credito_indefinido
  (id_credito_indefinido, sequencial_movimento_bancario, codigo_cliente, tipo, valor, data_identificacao)
SELECT recebimento, 300000000000 + recebimento, CASE WHEN modo = 'A' THEN cliente END, modo,
       parte - desconto + juros + multa, CASE WHEN data <= :fim THEN data END
  FROM plano WHERE modo <> 'B';

INSERT INTO zepra_fin.recebimento_titulo
  (id_recebimento_titulo, sequencial_titulo_receber, sequencial_movimento_bancario, codigo_tipo_baixa, data,
   valor_bruto, valor_liquido, desconto1, desconto2, acrescimo1, acrescimo2)
SELECT recebimento, titulo, CASE WHEN modo = 'B' THEN 100000000000 ELSE 300000000000 END + recebimento,
       CASE WHEN modo = 'B' THEN 1 ELSE 2 END, data, parte, parte - desconto + juros + multa,
       desconto, 0, juros, multa
  FROM plano WHERE data <= :fim;

INSERT INTO zepra_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto)
SELECT recebimento, titulo, CASE WHEN modo = 'B' THEN 1 ELSE 2 END, data, parte FROM plano WHERE data <= :fim;

INSERT INTO zepra_fin.credito_identificado (id_credito_identificado, id_credito_indefinido, id_recebimento_titulo)
SELECT recebimento, recebimento, recebimento FROM plano WHERE modo <> 'B' AND data <= :fim;

------------------------------------------------------------------------------
-- Credits on their own, every month and scale unit, on company 1's and
-- company 2's accounts: a customer's advance not yet used, an improper
-- credit returned ten days later (45 days every third month, March
-- included, so one is still to be returned at the end of it), an
-- unidentified credit given back to its payer, one identified by two
-- pre-dated cheques, one reversed, and one that nobody has identified yet.

CREATE TEMPORARY TABLE credito_avulso AS
SELECT 9000000000 + (m * 10000 + s) * 100 + c.n * 10 + e.empresa AS id, m,
       e.empresa, e.conta, c.tipo, c.caso,
       pg_temp.dia_util(pg_temp.mes(m) + c.dia - 1) AS data,
       round(c.minimo + (c.maximo - c.minimo) * pg_temp.rnd(m * 10000 + s, c.n * 10 + e.empresa), 2) AS valor,
       1 + (hashint8extended(m * 1000 + s * 10 + c.n, 77) & 2147483647) % (150 * :scale) AS cliente
  FROM generate_series(0, :meses - 1) m
 CROSS JOIN generate_series(1, :scale) s
 CROSS JOIN (VALUES (1, 2), (2, 11)) e(empresa, conta)
 CROSS JOIN (VALUES (1, 'A', 'adiantamento', 6, 5000, 20000),
                    (2, 'V', 'indevido', 11, 1000, 8000),
                    (3, 'I', 'devolvido', 16, 800, 4000),
                    (4, 'I', 'cheques', 9, 2000, 9000),
                    (5, 'I', 'estornado', 21, 500, 2500),
                    (6, 'I', 'pendente', 24, 300, 6000)) c(n, tipo, caso, dia, minimo, maximo);
DELETE FROM credito_avulso WHERE data > :fim;

INSERT INTO zepra_fin.movimento_bancario
  (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento, codigo_historico,
   data, valor, documento, complemento, origem)
SELECT 300000000000 + id, conta, 1, 9, data, valor, 'DEP' || id::text,
       CASE caso WHEN 'adiantamento' THEN 'ADIANTAMENTO DE CLIENTE' ELSE 'DEPÓSITO NÃO IDENTIFICADO' END, 'M'
  FROM credito_avulso;

INSERT INTO zepra_fin.credito_indefinido
  (id_credito_indefinido, sequencial_movimento_bancario, codigo_cliente, tipo, valor,
   data_identificacao, usuario_estorno, data_devolucao)
SELECT id, 300000000000 + id, CASE WHEN tipo = 'A' THEN cliente END, tipo, valor,
       CASE WHEN caso = 'cheques' THEN pg_temp.dia_util(data + 15) END,
       CASE WHEN caso = 'estornado' THEN 'CARLOS.MENDES' END,
       CASE WHEN caso = 'indevido' THEN pg_temp.dia_util(data + CASE WHEN m % 3 = 2 THEN 45 ELSE 10 END)
            WHEN caso = 'devolvido' THEN pg_temp.dia_util(data + 10) END
  FROM credito_avulso;

-- Returns of improper and given-back credits, by a debit on their date;
-- a reversal undoes the credit the day after.
INSERT INTO zepra_fin.movimento_bancario
  (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento, codigo_historico,
   data, valor, documento, complemento, origem)
SELECT 700000000000 + a.id, a.conta, CASE WHEN a.caso = 'estornado' THEN 9 ELSE 2 END, 13,
       coalesce(c.data_devolucao, pg_temp.dia_util(a.data + 1)), a.valor, 'DEV' || a.id::text,
       CASE WHEN a.caso = 'estornado' THEN 'ESTORNO DE CRÉDITO' ELSE 'DEVOLUÇÃO DE CRÉDITO' END, 'M'
  FROM credito_avulso a JOIN zepra_fin.credito_indefinido c ON c.id_credito_indefinido = a.id
 WHERE a.caso IN ('indevido', 'devolvido', 'estornado')
   AND coalesce(c.data_devolucao, pg_temp.dia_util(a.data + 1)) <= :fim;

INSERT INTO zepra_fin.credito_identificado_devolucao
  (id_credito_identificado_devolucao, id_credito_indefinido, sequencial_movimento_bancario)
SELECT a.id, a.id, 700000000000 + a.id
  FROM credito_avulso a JOIN zepra_fin.movimento_bancario m ON m.sequencial_movimento_bancario = 700000000000 + a.id
 WHERE a.caso IN ('indevido', 'devolvido');

INSERT INTO zepra_fin.movimento_cheque_pre (id_movimento_cheque_pre, sequencial_movimento_bancario, numero_cheque, data, valor_liquido)
SELECT id * 10 + n, 300000000000 + id, (100000 + id % 89999 * 10 + n)::text, pg_temp.dia_util(data + 15 + 30 * (n - 1)),
       CASE n WHEN 1 THEN round(valor / 2, 2) ELSE valor - round(valor / 2, 2) END
  FROM credito_avulso CROSS JOIN generate_series(1, 2) n
 WHERE caso = 'cheques' AND pg_temp.dia_util(data + 15 + 30 * (n - 1)) <= :fim;
