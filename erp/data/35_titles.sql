-- The other titles: monthly expenses and taxes, loans taken and granted,
-- renegotiated supplier debts, sundry receivables (rents), and the advances
-- to suppliers with every way they are consumed. Receipts and payments
-- follow in 40_receipts.sql and 50_payments.sql.

------------------------------------------------------------------------------
-- Monthly expenses, :scale titles per account, company and month. Salaries
-- are spread over three cost objects; taxes payable (accounts 60 and 63)
-- are balance-sheet liabilities.

CREATE TEMPORARY TABLE despesa_modelo (n integer, conta numeric, fornecedor numeric, base numeric,
                                       dia integer, prazo integer, objeto numeric);
INSERT INTO despesa_modelo VALUES
  (1, 301, 63, 95000, 25, 10, NULL), (2, 302, 64, 34000, 28, 20, 1), (3, 303, 51, 18500, 1, 9, 1),
  (4, 304, 52, 9200, 12, 15, 3), (5, 305, 66, 1800, 12, 15, 3), (6, 306, 53, 2600, 8, 12, 1),
  (7, 307, 54, 14500, 15, 15, 4), (8, 308, 55, 6200, 18, 20, 4), (9, 309, 56, 12800, 20, 25, 3),
  (10, 310, 57, 1500, 10, 28, 1), (11, 311, 58, 8200, 5, 15, 3), (12, 312, 59, 4500, 5, 10, 1),
  (13, 313, 60, 7000, 14, 21, 2), (14, 314, 61, 3200, 3, 7, 4), (15, 316, 62, 11000, 10, 10, 1),
  (16, 317, 65, 2100, 22, 10, 2), (17, 60, 62, 42000, 28, 22, NULL), (18, 63, 62, 5200, 20, 10, NULL);

CREATE TEMPORARY TABLE despesa AS
SELECT 2000000000::bigint + ((m * 10000 + s) * 100 + d.n) * 10 + e.empresa AS titulo, d.*, e.empresa, m, s,
       pg_temp.dia_util(pg_temp.mes(m) + d.dia - 1) AS emissao,
       round(d.base * e.fator * (0.9 + 0.2 * pg_temp.rnd((m * 10000 + s) * 100 + d.n, e.empresa)), 2) AS valor
  FROM despesa_modelo d
 CROSS JOIN generate_series(0, :meses - 1) m
 CROSS JOIN generate_series(1, :scale) s
 CROSS JOIN (VALUES (1, 0.6), (2, 0.27), (3, 0.12)) e(empresa, fator);
DELETE FROM despesa WHERE emissao > :fim;

INSERT INTO zepra_fin.titulo_pagar
  (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_fornecedor, origem, codigo_indice,
   data_emissao, data_vencimento, valor)
SELECT titulo, 'D' || to_char(emissao, 'YYMM') || '-' || lpad((titulo % 1000000000)::text, 9, '0'), empresa, fornecedor,
       'D', 1, emissao, pg_temp.dia_util(emissao + prazo), valor
  FROM despesa;

INSERT INTO zepra_fin.custo_titulo_pagar
  (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor)
SELECT titulo * 10 + 1, titulo, conta, objeto, valor FROM despesa WHERE objeto IS NOT NULL OR conta <> 301
UNION ALL
SELECT titulo * 10 + o, titulo, conta, o,
       CASE o WHEN 3 THEN valor - round(valor * 0.35, 2) - round(valor * 0.30, 2)
              ELSE round(valor * CASE o WHEN 1 THEN 0.35 ELSE 0.30 END, 2) END
  FROM despesa CROSS JOIN generate_series(1, 3) o
 WHERE objeto IS NULL AND conta = 301;

------------------------------------------------------------------------------
-- Loans taken (contract type 'FO'): per scale unit, a working-capital loan
-- and a vehicle financing of company 1 and a bank credit note of company 2.
-- All instalments are issued when the contract is signed; each books its
-- principal to the loan account and its interest (price table) to 318.

CREATE TEMPORARY TABLE emprestimo AS
SELECT 100 + s * 10 + c.n AS contrato, c.*, s,
       round(c.principal * (0.8 + 0.4 * pg_temp.rnd(s, 80 + c.n)), -3) AS valor_contratado
  FROM generate_series(1, :scale) s
 CROSS JOIN (VALUES (1, 1, 49, 70, 600000, 24, 0.0145, date '2025-06-16', 'CAPITAL DE GIRO - BANCO DO BRASIL'),
                    (2, 1, 362, 71, 420000, 36, 0.0110, date '2025-08-11', 'FINAME - CAMINHÕES DE ENTREGA'),
                    (3, 2, 1073, 70, 250000, 18, 0.0160, date '2025-10-06', 'CÉDULA DE CRÉDITO BANCÁRIO - BB'))
       c(n, empresa, conta, fornecedor, principal, parcelas, taxa, data, descricao);

INSERT INTO zepra_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, descricao, data)
SELECT contrato, 2, empresa, descricao, data FROM emprestimo;

CREATE TEMPORARY TABLE emprestimo_parcela AS
SELECT 3000000000 + e.contrato * 1000 + p AS titulo, e.*, p,
       round(e.valor_contratado / e.parcelas, 2) AS amortizacao,
       round((e.valor_contratado - round(e.valor_contratado / e.parcelas, 2) * (p - 1)) * e.taxa, 2) AS juros,
       pg_temp.dia_util((e.data + make_interval(months => p))::date) AS vencimento
  FROM emprestimo e CROSS JOIN LATERAL generate_series(1, e.parcelas) p;

INSERT INTO zepra_fin.titulo_pagar
  (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_fornecedor, origem, id_contrato, codigo_indice,
   data_emissao, data_vencimento, valor)
SELECT titulo, 'CT' || contrato || '/' || lpad(p::text, 2, '0'), empresa, fornecedor, 'T', contrato, 1,
       data, vencimento, amortizacao + juros
  FROM emprestimo_parcela;

INSERT INTO zepra_fin.custo_titulo_pagar
  (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor)
SELECT titulo * 10 + 1, titulo, conta, 5, amortizacao FROM emprestimo_parcela
UNION ALL
SELECT titulo * 10 + 2, titulo, 318, 5, juros FROM emprestimo_parcela;

------------------------------------------------------------------------------
-- Renegotiated supplier debts (origin 'O'): per scale unit, six monthly
-- instalments owed by company 1 to a grain supplier.

INSERT INTO zepra_fin.titulo_pagar
  (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_fornecedor, origem, codigo_indice,
   data_emissao, data_vencimento, valor)
SELECT 4000000000 + s * 100 + p, 'RN' || s || '/' || p, 1, 12, 'O', 1, date '2025-11-04',
       pg_temp.dia_util(pg_temp.mes(4 + p) + 9), 8500
  FROM generate_series(1, :scale) s CROSS JOIN generate_series(1, 6) p;

INSERT INTO zepra_fin.custo_titulo_pagar
  (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor)
SELECT (4000000000 + s * 100 + p) * 10 + 1, 4000000000 + s * 100 + p, 57, NULL, 8500
  FROM generate_series(1, :scale) s CROSS JOIN generate_series(1, 6) p;

------------------------------------------------------------------------------
-- Receivables other than sales: a loan of company 1 to the group's
-- logistics company (contract type 'CL', twelve instalments) and the
-- monthly rent of a sublet warehouse room (sundry, origin 'D', due on the
-- fifth of the next month).

INSERT INTO zepra_fin.cliente (codigo_cliente, razao_social, cnpj_cpf) VALUES
  (990003, 'ZEPRA LOGÍSTICA E TRANSPORTES LTDA', '23.456.789/0001-01');

INSERT INTO zepra_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, descricao, data)
SELECT 100 + s * 10 + 5, 1, 1, 'MÚTUO À ZEPRA LOGÍSTICA', date '2025-09-01' FROM generate_series(1, :scale) s;

INSERT INTO zepra_fin.titulo_receber
  (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente, origem, id_especie_cobranca,
   sequencial_especie_titulo, codigo_empenho, id_contrato, codigo_indice, data_emissao, data_vencimento, valor)
SELECT 300000000 + s * 100 + p, 'MT' || s || '/' || lpad(p::text, 2, '0'), 1, 990003, 'T', 4, 3, 20,
       100 + s * 10 + 5, 1, date '2025-09-01', pg_temp.dia_util(pg_temp.mes(2 + p) + 19), 15000
  FROM generate_series(1, :scale) s CROSS JOIN generate_series(1, 12) p;

INSERT INTO zepra_fin.titulo_receber
  (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente, origem, id_especie_cobranca,
   sequencial_especie_titulo, codigo_empenho, codigo_indice, data_emissao, data_vencimento, valor)
SELECT 210000000 + s * 100 + m, 'AL' || s || '/' || to_char(pg_temp.mes(m), 'MMYY'),
       1, 1 + (s * 37) % (150 * :scale), 'D', 1, 4, 26, 1,
       pg_temp.dia_util(pg_temp.mes(m)),
       pg_temp.dia_util(pg_temp.mes(m + 1) + 4), 4500
  FROM generate_series(1, :scale) s CROSS JOIN generate_series(0, :meses - 1) m;

------------------------------------------------------------------------------
-- Advances to suppliers (origin 'A'), each paid out the day after it is
-- issued (50_payments.sql) and recorded in adiantamento_fornecedor:
--   goods    about 5% of company 1's purchase notes are paid in advance; the
--            advance offsets the note's due dates (vencimentos_nota) and
--            settles its supplier titles;
--   titulo   3% of company 1's supplier titles are paid with an advance of
--            the supplier (pagamento_tit_com_adiantamento);
--   servico  monthly, an advance for services offset by the service note;
--   nota     quarterly, an advance raised for its own service note;
--   ressarc  quarterly, an advance partly refunded by the supplier through
--            a receivable title;
--   ocorr    quarterly, an advance offset by an occurrence on the title;
--   dolar    quarterly, an advance to a foreign supplier in US dollars;
--   viagem   monthly, a travel advance (kept out of the balance sheet);
--   recusado half-yearly, an advance whose approval was refused.

CREATE TEMPORARY TABLE adiantamento (
  titulo numeric, caso text, fornecedor numeric, conta numeric, objeto numeric, emissao date, valor numeric,
  nota numeric, indice numeric DEFAULT 1, cambio numeric, situacao text DEFAULT 'A', referencia numeric);

INSERT INTO adiantamento (titulo, caso, fornecedor, conta, emissao, valor, nota)
SELECT 5000000000 + c.n, 'goods', c.fornecedor, 57, pg_temp.dia_util(c.data_entrada - 20),
       ceil(n.valor_total / 100) * 100 + CASE WHEN pg_temp.rnd(c.n, 97) < 0.3 THEN 1500 ELSE 0 END,
       n.sequencial_nota_entrada
  FROM compra c JOIN zepra_mat.nota_entrada n ON n.sequencial_nota_entrada = 1000000 + c.n
 WHERE c.empresa = 1 AND pg_temp.rnd(c.n, 91) < 0.05
   AND NOT EXISTS (SELECT FROM devolucao_compra d WHERE d.n = c.n);

INSERT INTO adiantamento (titulo, caso, fornecedor, conta, emissao, valor, referencia)
SELECT 5100000000 + (t.titulo - 100000000), 'titulo', t.fornecedor, 57, pg_temp.dia_util(t.vencimento - 15),
       ceil(t.valor / 1000) * 1000, t.titulo
  FROM compra_titulo t
 WHERE t.empresa = 1 AND pg_temp.rnd(t.titulo, 95) < 0.03
   AND NOT EXISTS (SELECT FROM adiantamento a WHERE a.nota = t.nota)
   AND NOT EXISTS (SELECT FROM zepra_fin.pagamento_fatura f WHERE f.sequencial_titulo_pagar = t.titulo)
   AND pg_temp.dia_util(t.vencimento - 2) <= :fim;

INSERT INTO adiantamento (titulo, caso, fornecedor, conta, objeto, emissao, valor, indice, cambio, situacao)
SELECT 5200000000 + (m * 10000 + s) * 10 + c.n, c.caso, c.fornecedor, c.conta, c.objeto,
       pg_temp.dia_util(pg_temp.mes(m) + c.dia - 1),
       round(c.minimo + (c.maximo - c.minimo) * pg_temp.rnd(m * 10000 + s, 98 + c.n), -1),
       c.indice, NULL, c.situacao
  FROM generate_series(0, :meses - 1) m
 CROSS JOIN generate_series(1, :scale) s
 CROSS JOIN (VALUES (1, 'servico', 58, 311, 3, 5, 6000, 15000, 1, 'A', 1),
                    (2, 'nota', 56, 309, 3, 8, 4000, 9000, 1, 'A', 3),
                    (3, 'ressarc', 21, 57, NULL, 12, 8000, 14000, 1, 'A', 3),
                    (4, 'ocorr', 31, 57, NULL, 16, 10000, 20000, 1, 'A', 3),
                    (5, 'dolar', 72, 57, NULL, 19, 6000, 12000, 2, 'A', 3),
                    (6, 'viagem', 65, 317, 2, 21, 1500, 3500, 1, 'A', 1),
                    (7, 'recusado', 58, 311, 3, 24, 3000, 6000, 1, 'R', 6))
       c(n, caso, fornecedor, conta, objeto, dia, minimo, maximo, indice, situacao, cada)
 WHERE m % c.cada = 0;
DELETE FROM adiantamento WHERE emissao > :fim;

-- Dollar advances close at the day's rate, every other one left at 0 so that
-- the rate of its issue date applies.
UPDATE adiantamento a
   SET cambio = CASE WHEN a.titulo % 20 < 10 THEN zepra_fin.valor_indice(2, a.emissao) ELSE 0 END
 WHERE a.caso = 'dolar';

INSERT INTO zepra_fin.titulo_pagar
  (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_fornecedor, origem, situacao_aprovacao,
   sequencial_nota_entrada, codigo_indice, valor_fechamento_cambio, data_emissao, data_vencimento, valor)
SELECT titulo, 'AD' || (titulo - 5000000000)::text, 1, fornecedor, 'A', situacao, NULL, indice, cambio,
       emissao, pg_temp.dia_util(emissao + 1), valor
  FROM adiantamento;

INSERT INTO zepra_fin.custo_titulo_pagar
  (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor)
SELECT titulo * 10 + 1, titulo, conta, objeto, valor FROM adiantamento;

-- The advance record, in the national currency.
INSERT INTO zepra_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, sequencial_titulo_pagar, valor_adiantamento)
SELECT titulo - 5000000000, titulo,
       CASE WHEN indice = 1 THEN valor
            ELSE round(valor * CASE WHEN cambio = 0 THEN zepra_fin.valor_indice(indice, emissao) ELSE cambio END, 2) END
  FROM adiantamento;

INSERT INTO zepra_ven.adiantamento_viagem (id_adiantamento_viagem, id_adiantamento_fornecedor, destino)
SELECT titulo - 5000000000, titulo - 5000000000,
       (ARRAY['SÃO PAULO - FEIRA APAS', 'RIO DE JANEIRO - VISITA A CLIENTES', 'GOIÂNIA - PROSPECÇÃO'])[1 + titulo::bigint % 3]
  FROM adiantamento WHERE caso = 'viagem';

-- goods: the advance pays the note's due dates; the note's titles are
-- settled by offset on its entry date.
INSERT INTO zepra_mat.vencimentos_nota
  (id_vencimento_nota, sequencial_nota_entrada, sequencial_titulo_pagar, data_vencimento, valor_pago)
SELECT a.titulo, a.nota, a.titulo, n.data_entrada, n.valor_total
  FROM adiantamento a JOIN zepra_mat.nota_entrada n ON n.sequencial_nota_entrada = a.nota
 WHERE a.caso = 'goods';

INSERT INTO zepra_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data, valor_bruto)
SELECT t.titulo * 10 + 4, t.titulo, 4, t.data_entrada, t.valor
  FROM adiantamento a JOIN compra_titulo t ON t.nota = a.nota
 WHERE a.caso = 'goods';

-- titulo: the supplier title is paid with the advance two days before due.
INSERT INTO zepra_fin.transacao_titulo_pagar (id_transacao_titulo_pagar, data)
SELECT a.titulo, pg_temp.dia_util(t.vencimento - 2)
  FROM adiantamento a JOIN compra_titulo t ON t.titulo = a.referencia WHERE a.caso = 'titulo';

INSERT INTO zepra_fin.pagamento_tit_com_adiantamento
  (id_pagamento_tit_com_adiantamento, sequencial_titulo_adiantamento, sequencial_titulo_pagar,
   id_transacao_titulo_pagar, valor_pago)
SELECT a.titulo, a.titulo, t.titulo, a.titulo, t.valor
  FROM adiantamento a JOIN compra_titulo t ON t.titulo = a.referencia WHERE a.caso = 'titulo';

INSERT INTO zepra_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data, valor_bruto)
SELECT t.titulo * 10 + 4, t.titulo, 4, pg_temp.dia_util(t.vencimento - 2), t.valor
  FROM adiantamento a JOIN compra_titulo t ON t.titulo = a.referencia WHERE a.caso = 'titulo';

-- servico, nota and dolar: the supplier's note (without stock items) that
-- consumes the advance; servico and dolar offset it through due dates, nota
-- is the advance's own note.
INSERT INTO zepra_mat.nota_entrada
  (sequencial_nota_entrada, nota_entrada, serie, codigo_empresa, codigo_fornecedor, sequencial_categoria_entrada,
   situacao, data_emissao, data_entrada, valor_total)
SELECT 600000000 + (a.titulo - 5200000000), 700000 + (a.titulo - 5200000000) % 1000000, 'S', 1, a.fornecedor,
       CASE WHEN a.caso = 'dolar' THEN 4 ELSE 3 END, 'F',
       pg_temp.dia_util(a.emissao + 12), pg_temp.dia_util(a.emissao + 14),
       CASE a.caso WHEN 'nota' THEN round(a.valor * 0.95, 2)
                   WHEN 'dolar' THEN round(f.valor_adiantamento * 0.6, 2)
                   ELSE round(a.valor * (0.8 + 0.2 * pg_temp.rnd(a.titulo, 99)), 2) END
  FROM adiantamento a
  JOIN zepra_fin.adiantamento_fornecedor f ON f.sequencial_titulo_pagar = a.titulo
 WHERE a.caso IN ('servico', 'nota', 'dolar') AND pg_temp.dia_util(a.emissao + 14) <= :fim;

UPDATE zepra_fin.titulo_pagar t
   SET sequencial_nota_entrada = 600000000 + (a.titulo - 5200000000)
  FROM adiantamento a
 WHERE t.sequencial_titulo_pagar = a.titulo AND a.caso = 'nota'
   AND EXISTS (SELECT FROM zepra_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 600000000 + (a.titulo - 5200000000));

INSERT INTO zepra_mat.vencimentos_nota
  (id_vencimento_nota, sequencial_nota_entrada, sequencial_titulo_pagar, data_vencimento, valor_pago)
SELECT a.titulo, n.sequencial_nota_entrada, a.titulo, n.data_entrada, n.valor_total
  FROM adiantamento a JOIN zepra_mat.nota_entrada n ON n.sequencial_nota_entrada = 600000000 + (a.titulo - 5200000000)
 WHERE a.caso IN ('servico', 'dolar');

-- ressarc: the supplier refunds 40% through a receivable a month later.
INSERT INTO zepra_fin.cliente (codigo_cliente, razao_social, cnpj_cpf)
SELECT 900000 + codigo_fornecedor, razao_social, cnpj FROM zepra_mat.fornecedor f
 WHERE codigo_fornecedor IN (SELECT fornecedor FROM adiantamento WHERE caso = 'ressarc')
   AND NOT EXISTS (SELECT FROM zepra_fin.cliente c WHERE c.codigo_cliente = 900000 + f.codigo_fornecedor);

INSERT INTO zepra_fin.titulo_receber
  (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente, origem, id_especie_cobranca,
   sequencial_especie_titulo, codigo_empenho, codigo_indice, data_emissao, data_vencimento, valor)
SELECT 220000000 + (a.titulo - 5200000000), 'RS' || (a.titulo - 5200000000)::text, 1, 900000 + a.fornecedor, 'D', 4, 4, 21, 1,
       pg_temp.dia_util(a.emissao + 30), pg_temp.dia_util(a.emissao + 45), round(a.valor * 0.4, 2)
  FROM adiantamento a WHERE a.caso = 'ressarc' AND pg_temp.dia_util(a.emissao + 30) <= :fim;

INSERT INTO zepra_fin.adiantamento_resarcimento (id_adiantamento_fornecedor, sequencial_titulo_receber)
SELECT a.titulo - 5000000000, 220000000 + (a.titulo - 5200000000)
  FROM adiantamento a WHERE a.caso = 'ressarc' AND pg_temp.dia_util(a.emissao + 30) <= :fim;

-- ocorr: the offset is recorded as an occurrence whose complement holds its date.
INSERT INTO zepra_fin.historico_ocorrencia
  (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar, data, complemento, observacao)
SELECT a.titulo, a.titulo, 7, pg_temp.dia_util(a.emissao + 25),
       to_char(pg_temp.dia_util(a.emissao + 25), 'DD/MM/YYYY'), 'COMPENSADO COM MERCADORIA ENTREGUE'
  FROM adiantamento a WHERE a.caso = 'ocorr' AND pg_temp.dia_util(a.emissao + 25) <= :fim;
