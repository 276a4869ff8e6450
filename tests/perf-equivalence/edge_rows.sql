-- Rows the generated data lacks, on top of it: every key from 9e9 up, the
-- catalogue rows (customers, kinds, accounts, materials, movements) taken
-- from the generated data. Around the period 01/03/2026 to 31/03/2026 and
-- the base dates 30/03, 31/03 and 01/04/2026.
SET session_replication_role = replica;

CREATE TEMPORARY TABLE modelo AS
SELECT t.*
  FROM zepra_fin.titulo_receber t
 WHERE t.codigo_empresa = 1 AND t.origem = 'F'
   AND t.codigo_cliente IS NOT NULL AND t.id_especie_cobranca IS NOT NULL
   AND t.sequencial_especie_titulo IS NOT NULL AND t.codigo_empenho IS NOT NULL
 ORDER BY t.sequencial_titulo_receber
 LIMIT 1;

-- Titles of companies 1 and 2 (n), their origin, issue and settlement dates
-- and value, and how their notes look:
--   none: no note; issued: one issued note; cancelled: only a cancelled
--   note; both: one issued and one cancelled; two: two issued notes;
--   missing: a link to a note that does not exist.
CREATE TEMPORARY TABLE borda (n integer, empresa integer, origem text, emissao date,
                              baixa date, valor numeric, notas text);
INSERT INTO borda VALUES
  (1, 1, 'F', '2026-02-28', NULL,         1000.00, 'none'),
  (2, 1, 'F', '2026-03-01', NULL,         1100.10, 'issued'),
  (3, 1, 'F', '2026-03-31', '2026-04-01', 1200.20, 'cancelled'),
  (4, 1, 'F', '2026-04-01', NULL,         1300.30, 'both'),
  (5, 1, 'F', '2026-02-10', '2026-04-05', 1400.40, 'two'),
  (6, 1, 'F', '2026-02-10', '2026-03-31', 1500.50, 'missing'),
  (7, 1, 'D', '2026-03-31', NULL,          700.70, 'both'),
  (8, 1, 'D', '2026-03-01', '2026-03-30',  800.80, 'none'),
  (9, 1, 'O', '2026-03-15', NULL,          900.90, 'two'),
  (10, 2, 'F', '2026-03-31', NULL,         333.33, 'two'),
  (11, 1, 'T', '2026-03-02', NULL,         444.44, 'missing');

INSERT INTO zepra_fin.titulo_receber
  (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente, origem,
   id_especie_cobranca, sequencial_especie_titulo, codigo_empenho, codigo_indice,
   data_emissao, data_vencimento, data_baixa, valor)
SELECT 9000000000 + b.n, 'BORDA' || b.n, b.empresa, m.codigo_cliente, b.origem,
       m.id_especie_cobranca, m.sequencial_especie_titulo, m.codigo_empenho, m.codigo_indice,
       b.emissao, b.emissao + 30, b.baixa, b.valor
  FROM borda b CROSS JOIN modelo m;

-- Notes: 9e9 + 10 n + 1 issued (or cancelled for 'cancelled'), + 2 the second.
INSERT INTO zepra_mat.nota_saida
  (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, situacao, data_emissao, valor_total)
SELECT 9000000000 + 10 * b.n + k, 900000 + 10 * b.n + k, b.empresa, NULL,
       CASE WHEN b.notas = 'cancelled' OR (b.notas = 'both' AND k = 2) THEN 'C' ELSE 'I' END,
       b.emissao, b.valor
  FROM borda b
 CROSS JOIN generate_series(1, 2) k
 WHERE b.notas IN ('issued', 'cancelled', 'both', 'two')
   AND (k = 1 OR b.notas IN ('both', 'two'));

INSERT INTO zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT 9000000000 + b.n, 9000000000 + 10 * b.n + k
  FROM borda b
 CROSS JOIN generate_series(1, 2) k
 WHERE (b.notas IN ('issued', 'cancelled', 'missing') AND k = 1)
    OR b.notas IN ('both', 'two');

-- Write-offs of every title on the day before the period, its first and
-- last days and the day after, by cancellation ('C') and by value ('V').
INSERT INTO zepra_fin.recebimento_fatura
  (id_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto)
SELECT 9000000000 + 100 * b.n + 10 * d.i + k, 9000000000 + b.n,
       CASE k WHEN 1 THEN 10 ELSE 1 END, d.data, round(b.valor / 20 + d.i + k / 10.0, 2)
  FROM borda b
 CROSS JOIN (VALUES (1, date '2026-02-28'), (2, date '2026-03-01'), (3, date '2026-03-30'),
                    (4, date '2026-03-31'), (5, date '2026-04-01')) d(i, data)
 CROSS JOIN generate_series(1, 2) k;

-- Receipts through the bank on the same days, some with a discount or a
-- surcharge part missing, one without a bank movement, one settled through
-- an unidentified credit.
CREATE TEMPORARY TABLE movimento_modelo AS
SELECT m.sequencial_movimento_bancario
  FROM zepra_fin.movimento_bancario m
  JOIN zepra_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
 WHERE cc.codigo_empresa = 1
 ORDER BY m.sequencial_movimento_bancario
 LIMIT 1;

INSERT INTO zepra_fin.recebimento_titulo
  (id_recebimento_titulo, sequencial_titulo_receber, sequencial_movimento_bancario, codigo_tipo_baixa,
   data, valor_bruto, valor_liquido, desconto1, desconto2, acrescimo1, acrescimo2)
SELECT 9000000000 + 10 * b.n + d.i, 9000000000 + b.n,
       CASE WHEN d.i = 3 AND b.n = 2 THEN NULL ELSE mm.sequencial_movimento_bancario END,
       1, d.data, 50, 50 - 1.5 + 2.25,
       CASE WHEN b.n % 3 = 0 THEN NULL ELSE 1.00 END, 0.50,
       2.00, CASE WHEN b.n % 4 = 0 THEN NULL ELSE 0.25 END
  FROM borda b
 CROSS JOIN (VALUES (1, date '2026-02-28'), (2, date '2026-03-01'), (3, date '2026-03-31'),
                    (4, date '2026-04-01')) d(i, data)
 CROSS JOIN movimento_modelo mm;

INSERT INTO zepra_fin.credito_identificado (id_credito_identificado, id_credito_indefinido, id_recebimento_titulo)
SELECT 9000000000 + k, ci.id_credito_indefinido, 9000000000 + 10 * k + 3
  FROM (SELECT min(id_credito_indefinido) AS id_credito_indefinido FROM zepra_fin.credito_indefinido) ci
 CROSS JOIN (VALUES (2), (5), (9)) x(k);

-- Stock of a saleable material in warehouse 4 moving on the day before the
-- period, its first and last days and the day after; its average cost
-- recalculated on the last day.
CREATE TEMPORARY TABLE material_modelo AS
SELECT e.codigo_material
  FROM zepra_mat.estoque e
  JOIN zepra_mat.material m ON m.codigo_material = e.codigo_material
 WHERE e.codigo_almoxarifado = 4 AND m.tipo_material = 'P' AND m.aplicacao_direta <> 1
 ORDER BY e.codigo_material
 LIMIT 1;

INSERT INTO zepra_mat.movimento_estoque
  (id_movimento_estoque, codigo_almoxarifado, codigo_material, data, tipo, quantidade, origem, documento)
SELECT 9000000000 + d.i, 4, mm.codigo_material, d.data, d.tipo, d.quantidade, 'AJ', NULL
  FROM material_modelo mm
 CROSS JOIN (VALUES (1, date '2026-02-28', 'E', 17.5), (2, date '2026-03-01', 'S', 3.25),
                    (3, date '2026-03-31', 'E', 11), (4, date '2026-04-01', 'S', 7)) d(i, data, tipo, quantidade);

INSERT INTO zepra_mat.custo_medio_material (codigo_material, codigo_empresa, data, custo_medio)
SELECT mm.codigo_material, 1, date '2026-03-31', 4.3217 FROM material_modelo mm
ON CONFLICT DO NOTHING;

-- Items of a purchase in the period counted in a unit the material has no
-- factor for, in its stock unit, and in a unit with a factor.
INSERT INTO zepra_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, unidade_entrada,
   valor_mercadoria, valor_ipi)
SELECT 9000000000 + k, n.sequencial_nota_entrada, i.codigo_material, 12 + k,
       CASE k WHEN 1 THEN 'ZZ' WHEN 2 THEN m.unidade_estoque ELSE i.unidade_entrada END,
       100 * k, CASE WHEN k = 2 THEN NULL ELSE 1.5 END
  FROM (SELECT n.sequencial_nota_entrada
          FROM zepra_mat.nota_entrada n
         WHERE n.codigo_empresa = 1 AND n.situacao = 'F'
           AND n.data_entrada IN (date '2026-03-02', date '2026-03-31')
           AND EXISTS (SELECT 1 FROM zepra_fin.titulo_pagar t WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada)
         ORDER BY n.data_entrada, n.sequencial_nota_entrada
         LIMIT 1) n
 CROSS JOIN LATERAL (SELECT i.codigo_material, i.unidade_entrada FROM zepra_mat.item_entrada i
                      WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada
                      ORDER BY i.sequencial_item_entrada LIMIT 1) i
  JOIN zepra_mat.material m ON m.codigo_material = i.codigo_material
 CROSS JOIN generate_series(1, 3) k;

-- Payable titles of company 1 around the base date 31/03/2026, each a copy of
-- the first generated title of its origin (a loan 'T' on a contract of type
-- 'FO', a supplier title 'M' with a cost on account 57), and their costs:
--   none: no cost record; one: the model's first, for the whole value; two:
--   the model's first for 60 % and one of a commitment that does not exist
--   for 40 %.
CREATE TEMPORARY TABLE borda_pagar (n integer, origem text, emissao date, baixa date,
                                    valor numeric, custos text);
INSERT INTO borda_pagar VALUES
  (1, 'M', '2026-03-31', NULL,         2100.00, 'two'),
  (2, 'M', '2026-04-01', NULL,         2200.20, 'one'),
  (3, 'M', '2026-02-01', '2026-03-31', 2300.30, 'one'),
  (4, 'M', '2026-02-01', '2026-04-01', 2400.40, 'one'),
  (5, 'T', '2026-03-31', NULL,         2500.50, 'two'),
  (6, 'D', '2026-03-01', '2026-04-01', 2600.60, 'two'),
  (7, 'D', '2026-03-01', NULL,         2700.70, 'none'),
  (8, 'O', '2026-03-15', NULL,         2800.80, 'none'),
  (9, 'O', '2026-03-15', '2026-03-30', 2900.90, 'two');

CREATE TEMPORARY TABLE modelo_pagar AS
SELECT DISTINCT ON (t.origem) t.*, c.codigo_empenho AS empenho_modelo
  FROM zepra_fin.titulo_pagar t
  JOIN zepra_fin.custo_titulo_pagar c ON c.sequencial_titulo_pagar = t.sequencial_titulo_pagar
  LEFT JOIN zepra_fin.contrato ct ON ct.id_contrato = t.id_contrato
  LEFT JOIN zepra_fin.tipo_contrato tc ON tc.id_tipo_contrato = ct.id_tipo_contrato
 WHERE t.codigo_empresa = 1
   AND t.origem IN ('M', 'T', 'D', 'O')
   AND (t.origem <> 'T' OR tc.tipo = 'FO')
   AND (t.origem <> 'M' OR c.codigo_empenho = 57)
 ORDER BY t.origem, t.sequencial_titulo_pagar, c.id_custo_titulo_pagar;

INSERT INTO zepra_fin.titulo_pagar
  (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_fornecedor, origem, situacao_aprovacao,
   id_contrato, codigo_indice, data_emissao, data_vencimento, data_baixa, valor)
SELECT 9000000000 + b.n, 'BORDAP' || b.n, 1, m.codigo_fornecedor, b.origem, m.situacao_aprovacao,
       m.id_contrato, m.codigo_indice, b.emissao, b.emissao + 30, b.baixa, b.valor
  FROM borda_pagar b
  JOIN modelo_pagar m ON m.origem = b.origem;

INSERT INTO zepra_fin.custo_titulo_pagar
  (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, valor)
SELECT 9000000000 + 10 * b.n + k, 9000000000 + b.n,
       CASE k WHEN 1 THEN m.empenho_modelo ELSE 999999 END,
       CASE WHEN b.custos = 'one' THEN b.valor WHEN k = 1 THEN round(b.valor * 0.6, 2)
            ELSE b.valor - round(b.valor * 0.6, 2) END
  FROM borda_pagar b
  JOIN modelo_pagar m ON m.origem = b.origem
 CROSS JOIN generate_series(1, 2) k
 WHERE b.custos = 'two' OR (b.custos = 'one' AND k = 1);

SET session_replication_role = origin;
ANALYZE;
