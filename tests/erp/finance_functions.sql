-- The finance routines on small hand-made histories: what is dated on or
-- before the date counts, nothing after; unknown keys and null arguments
-- give null.
\set ON_ERROR_STOP on
SET session_replication_role = replica;   -- the fixture leaves out customers, suppliers, movements
INSERT INTO zepra_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA UM');
INSERT INTO zepra_fin.banco VALUES (1, 'BANCO');
INSERT INTO zepra_fin.agencia VALUES (1, 1, '0001', 'CENTRO');
INSERT INTO zepra_fin.conta_corrente VALUES (1, 1, 1, '100', '1', 'CONTA', 'S', 1), (2, 1, 1, '200', NULL, 'SEM MOVIMENTO', 'S', 1);
INSERT INTO zepra_fin.saldo_conta VALUES
  (1, '2026-01-02', 0, 1000), (1, '2026-01-05', 300, 50), (1, '2026-01-06', 10, 0);
INSERT INTO zepra_fin.indice VALUES (2, 'USD', 'DÓLAR');
INSERT INTO zepra_fin.cotacao_indice VALUES (2, '2026-01-02', 5.10), (2, '2026-01-05', 5.20);
INSERT INTO zepra_fin.tipo_baixa VALUES (1, 'LIQUIDAÇÃO', 'V'), (4, 'COMPENSAÇÃO', 'V'), (10, 'CANCELAMENTO', 'C'), (14, 'ACORDO', 'A');
INSERT INTO zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, origem, data_emissao, data_vencimento, valor) VALUES
  (100, '100/1', 1, 'F', '2026-01-01', '2026-01-31', 1000),
  (101, '101/1', 1, 'F', '2026-01-01', '2026-01-31', 50),
  (102, 'RS1', 1, 'D', '2026-02-01', '2026-02-28', 400),
  (103, '103/1', 1, 'F', '2026-01-01', '2026-01-31', 90);
INSERT INTO zepra_fin.recebimento_fatura VALUES
  (1, 100, 1, '2026-01-10', 300), (2, 100, 10, '2026-01-20', 200), (3, 100, 1, '2026-02-01', 500),
  (4, 102, 1, '2026-02-15', 150), (5, 102, 1, '2026-03-01', 250);
-- an abatement granted on 5 March and booked on 9 March
INSERT INTO zepra_fin.recebimento_fatura VALUES (6, 103, 1, '2026-03-09', 20, '2026-03-05');
-- the bank side of the first receipt: the ledger row above already counts it
INSERT INTO zepra_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto, valor_liquido)
VALUES (1, 100, 1, '2026-01-10', 300, 300);
INSERT INTO zepra_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, origem, data_emissao, data_vencimento, valor) VALUES
  (200, '200/1', 1, 'M', '2026-01-01', '2026-01-31', 800),
  (201, '201/1', 1, 'M', '2026-01-01', '2026-02-28', 150),
  (300, 'AD300', 1, 'A', '2025-12-20', '2025-12-21', 1000);
INSERT INTO zepra_fin.pagamento_fatura VALUES
  (1, 200, 1, '2026-01-10', 100), (2, 200, 14, '2026-01-15', 50), (3, 200, 4, '2026-01-20', 300), (4, 201, 4, '2026-02-10', 150);
INSERT INTO zepra_fin.transacao_titulo_pagar VALUES (1, '2026-01-20'), (2, '2026-02-10');
INSERT INTO zepra_fin.pagamento_tit_com_adiantamento VALUES (1, 300, 200, 1, 300), (2, 300, 201, 2, 150);
INSERT INTO zepra_fin.adiantamento_fornecedor VALUES (7, 300, 1000), (8, 300, 0);
INSERT INTO zepra_fin.adiantamento_resarcimento VALUES (7, 102);
SET session_replication_role = origin;

CREATE TEMPORARY TABLE caso (nome text, obtido numeric, esperado numeric);
INSERT INTO caso VALUES
  ('balance into the first day',          zepra_fin.saldo_anterior(1, '2026-01-02'), 0),
  ('balance into the next day',           zepra_fin.saldo_anterior(1, '2026-01-03'), 1000),
  ('balance excludes the day itself',     zepra_fin.saldo_anterior(1, '2026-01-05'), 1000),
  ('balance after debits and credits',    zepra_fin.saldo_anterior(1, '2026-01-06'), 750),
  ('balance long after',                  zepra_fin.saldo_anterior(1, '2026-02-01'), 740),
  ('balance of an account without totals', zepra_fin.saldo_anterior(2, '2026-02-01'), 0),
  ('balance of an unknown account',       zepra_fin.saldo_anterior(9, '2026-02-01'), NULL),
  ('balance with a null date',            zepra_fin.saldo_anterior(1, NULL), NULL),

  ('index before its first quotation',    zepra_fin.valor_indice(2, '2026-01-01'), NULL),
  ('index on a quotation day',            zepra_fin.valor_indice(2, '2026-01-02'), 5.10),
  ('index on a day without quotation',    zepra_fin.valor_indice(2, '2026-01-04'), 5.10),
  ('index on the next quotation',         zepra_fin.valor_indice(2, '2026-01-05'), 5.20),
  ('national currency',                   zepra_fin.valor_indice(1, '2026-01-05'), 1),
  ('unknown index',                       zepra_fin.valor_indice(99, '2026-01-05'), NULL),
  ('index with a null date',              zepra_fin.valor_indice(2, NULL), NULL),

  ('receivable before any settlement',    zepra_fin.pkg_titulo_receber_valor_aberto(100, '2026-01-09'), 1000),
  ('receivable on a receipt day',         zepra_fin.pkg_titulo_receber_valor_aberto(100, '2026-01-10'), 700),
  ('receivable after a cancellation',     zepra_fin.pkg_titulo_receber_valor_aberto(100, '2026-01-20'), 500),
  ('receivable settled',                  zepra_fin.pkg_titulo_receber_valor_aberto(100, '2026-02-01'), 0),
  ('receivable the day before an abatement is granted', zepra_fin.pkg_titulo_receber_valor_aberto(103, '2026-03-04'), 90),
  ('receivable abated, not yet booked',   zepra_fin.pkg_titulo_receber_valor_aberto(103, '2026-03-05'), 70),
  ('receivable abated and booked',        zepra_fin.pkg_titulo_receber_valor_aberto(103, '2026-03-09'), 70),
  ('receivable never settled',            zepra_fin.pkg_titulo_receber_valor_aberto(101, '2026-12-31'), 50),
  ('unknown receivable',                  zepra_fin.pkg_titulo_receber_valor_aberto(999, '2026-12-31'), NULL),
  ('receivable with a null date',         zepra_fin.pkg_titulo_receber_valor_aberto(100, NULL), NULL),

  ('payable before any settlement',       zepra_fin.pkg_titulo_pagar_valor_aberto(200, '2026-01-09'), 800),
  ('payable on a payment day',            zepra_fin.pkg_titulo_pagar_valor_aberto(200, '2026-01-10'), 700),
  ('payable after a write-off by agreement', zepra_fin.pkg_titulo_pagar_valor_aberto(200, '2026-01-15'), 650),
  ('payable after payment with an advance', zepra_fin.pkg_titulo_pagar_valor_aberto(200, '2026-01-20'), 350),
  ('unknown payable',                     zepra_fin.pkg_titulo_pagar_valor_aberto(999, '2026-01-20'), NULL),

  ('advance offset before use',           zepra_fin.pkg_titulo_pagar_valorcompensacaoadiantamento(300, '2026-01-19'), 0),
  ('advance offset on the transaction day', zepra_fin.pkg_titulo_pagar_valorcompensacaoadiantamento(300, '2026-01-20'), 300),
  ('advance offset after two uses',       zepra_fin.pkg_titulo_pagar_valorcompensacaoadiantamento(300, '2026-02-10'), 450),
  ('offset of a title that is no advance', zepra_fin.pkg_titulo_pagar_valorcompensacaoadiantamento(200, '2026-02-10'), 0),
  ('offset of an unknown title',          zepra_fin.pkg_titulo_pagar_valorcompensacaoadiantamento(999, '2026-02-10'), NULL),
  ('offset with a null date',             zepra_fin.pkg_titulo_pagar_valorcompensacaoadiantamento(300, NULL), NULL),

  ('refund before it is received',        zepra_fin.pkg_adiantamento_fornecedor_valor_ressarcimento(7, '2026-02-14'), 0),
  ('refund partly received',              zepra_fin.pkg_adiantamento_fornecedor_valor_ressarcimento(7, '2026-02-15'), 150),
  ('refund fully received',               zepra_fin.pkg_adiantamento_fornecedor_valor_ressarcimento(7, '2026-03-01'), 400),
  ('advance record without refunds',      zepra_fin.pkg_adiantamento_fornecedor_valor_ressarcimento(8, '2026-03-01'), 0),
  ('unknown advance record',              zepra_fin.pkg_adiantamento_fornecedor_valor_ressarcimento(99, '2026-03-01'), NULL),
  ('refund with a null date',             zepra_fin.pkg_adiantamento_fornecedor_valor_ressarcimento(7, NULL), NULL);
\ir assert.sql
