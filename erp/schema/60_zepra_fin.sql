-- Banks and bank movements, receivable and payable titles with their
-- settlements, advances, unidentified credits and index values.

------------------------------------------------------------------------------
-- Banks, accounts and movements

CREATE TABLE zepra_fin.banco (
  codigo_banco numeric PRIMARY KEY,
  nome         text NOT NULL
);

CREATE TABLE zepra_fin.agencia (
  sequencial_agencia numeric PRIMARY KEY,
  codigo_banco       numeric NOT NULL,
  numero_agencia     varchar(10) NOT NULL,
  nome               text
);
CREATE INDEX agencia_banco_ix ON zepra_fin.agencia (codigo_banco);

-- Current accounts. ativa 'S' marks an account in use, incide_fluxo 1 one
-- that enters the cash flow.
CREATE TABLE zepra_fin.conta_corrente (
  sequencial_conta_corrente numeric PRIMARY KEY,
  sequencial_agencia        numeric NOT NULL,
  codigo_empresa            numeric NOT NULL,
  numero_conta              varchar(20) NOT NULL,
  digito                    varchar(2),
  nome                      text NOT NULL,
  ativa                     varchar(1) NOT NULL,
  incide_fluxo              numeric(1) NOT NULL
);
CREATE INDEX conta_corrente_agencia_ix ON zepra_fin.conta_corrente (sequencial_agencia);
CREATE INDEX conta_corrente_empresa_ix ON zepra_fin.conta_corrente (codigo_empresa);

-- Movement kinds: tipo 'C' credits the account, 'D' debits it; any other
-- kind counts as a debit in the balances.
CREATE TABLE zepra_fin.especie_movimento (
  codigo_especie_movimento numeric PRIMARY KEY,
  descricao                text NOT NULL,
  tipo                     varchar(1) NOT NULL
);

-- Bank histories: the default commitment a movement books to, and whether
-- it is a transfer between the company's own accounts.
CREATE TABLE zepra_fin.historico_bancario (
  codigo_historico_bancario numeric PRIMARY KEY,
  descricao                 text NOT NULL,
  codigo_empenho            numeric,
  transferencia             numeric(1) NOT NULL DEFAULT 0
);
CREATE INDEX historico_bancario_empenho_ix ON zepra_fin.historico_bancario (codigo_empenho);

-- Bank movements. origem 'R' marks a movement made by a receipt of a title,
-- 'P' by a payment, 'M' a manual one, 'T' a transfer, 'I' the opening balance.
CREATE TABLE zepra_fin.movimento_bancario (
  sequencial_movimento_bancario numeric PRIMARY KEY,
  sequencial_conta_corrente     numeric NOT NULL,
  codigo_especie_movimento      numeric NOT NULL,
  codigo_historico              numeric NOT NULL,
  codigo_empenho                numeric,
  codigo_objeto_custo           numeric,
  data                          date NOT NULL,
  valor                         numeric NOT NULL,
  documento                     varchar(20),
  complemento                   text,
  origem                        varchar(1) NOT NULL
);
CREATE INDEX movimento_bancario_conta_data_ix ON zepra_fin.movimento_bancario (sequencial_conta_corrente, data);
CREATE INDEX movimento_bancario_data_ix ON zepra_fin.movimento_bancario (data);
CREATE INDEX movimento_bancario_especie_ix ON zepra_fin.movimento_bancario (codigo_especie_movimento);
CREATE INDEX movimento_bancario_historico_ix ON zepra_fin.movimento_bancario (codigo_historico, data);
CREATE INDEX movimento_bancario_empenho_ix ON zepra_fin.movimento_bancario (codigo_empenho);
CREATE INDEX movimento_bancario_objeto_custo_ix ON zepra_fin.movimento_bancario (codigo_objeto_custo);

-- Daily totals of the movements of an account (credits and debits apart).
CREATE TABLE zepra_fin.saldo_conta (
  sequencial_conta_corrente numeric NOT NULL,
  data                      date NOT NULL,
  valor_debito              numeric NOT NULL DEFAULT 0,
  valor_credito             numeric NOT NULL DEFAULT 0,
  PRIMARY KEY (sequencial_conta_corrente, data)
);
CREATE INDEX saldo_conta_data_ix ON zepra_fin.saldo_conta (data);

-- Pre-dated cheques deposited against a credit movement.
CREATE TABLE zepra_fin.movimento_cheque_pre (
  id_movimento_cheque_pre       numeric PRIMARY KEY,
  sequencial_movimento_bancario numeric NOT NULL,
  numero_cheque                 varchar(20),
  data                          date NOT NULL,
  valor_liquido                 numeric NOT NULL
);
CREATE INDEX movimento_cheque_pre_movimento_ix ON zepra_fin.movimento_cheque_pre (sequencial_movimento_bancario, data);

------------------------------------------------------------------------------
-- Catalogues shared by titles

CREATE TABLE zepra_fin.cliente (
  codigo_cliente numeric PRIMARY KEY,
  razao_social   text NOT NULL,
  cnpj_cpf       varchar(18)
);

CREATE TABLE zepra_fin.especie_cobranca (
  id_especie_cobranca numeric PRIMARY KEY,
  descricao           text NOT NULL
);

CREATE TABLE zepra_fin.especie_titulo (
  sequencial_especie_titulo numeric PRIMARY KEY,
  descricao                 text NOT NULL
);

-- Currency and price indexes, and their daily values in the national currency.
CREATE TABLE zepra_fin.indice (
  codigo_indice numeric PRIMARY KEY,
  sigla         varchar(10) NOT NULL,
  descricao     text NOT NULL
);

CREATE TABLE zepra_fin.cotacao_indice (
  codigo_indice numeric NOT NULL,
  data          date NOT NULL,
  valor         numeric NOT NULL,
  PRIMARY KEY (codigo_indice, data)
);

-- Contract types: tipo 'CL' loans granted, 'FO' loans and financing taken.
CREATE TABLE zepra_fin.tipo_contrato (
  id_tipo_contrato numeric PRIMARY KEY,
  descricao        text NOT NULL,
  tipo             varchar(2) NOT NULL
);

CREATE TABLE zepra_fin.contrato (
  id_contrato      numeric PRIMARY KEY,
  id_tipo_contrato numeric NOT NULL,
  codigo_empresa   numeric NOT NULL,
  descricao        text NOT NULL,
  data             date NOT NULL
);
CREATE INDEX contrato_tipo_ix ON zepra_fin.contrato (id_tipo_contrato);
CREATE INDEX contrato_empresa_ix ON zepra_fin.contrato (codigo_empresa);

-- Write-off types: tipo 'V' a settlement for value (money received or paid,
-- an abatement, an offset), any other a write-off without value
-- (cancellation, loss, renegotiation, purchase return).
CREATE TABLE zepra_fin.tipo_baixa (
  codigo_tipo_baixa numeric PRIMARY KEY,
  descricao         text NOT NULL,
  tipo              varchar(1) NOT NULL
);

------------------------------------------------------------------------------
-- Receivables

-- Receivable titles. origem 'F' invoiced sales, 'O' renegotiated (converted)
-- titles, 'D' sundry receivables, 'T' loans granted.
CREATE TABLE zepra_fin.titulo_receber (
  sequencial_titulo_receber numeric PRIMARY KEY,
  numero_titulo             varchar(20) NOT NULL,
  codigo_empresa            numeric NOT NULL,
  codigo_cliente            numeric,
  origem                    varchar(1) NOT NULL,
  id_especie_cobranca       numeric,
  sequencial_especie_titulo numeric,
  codigo_empenho            numeric,
  id_contrato               numeric,
  codigo_indice             numeric,
  valor_fechamento_cambio   numeric,
  data_emissao              date NOT NULL,
  data_vencimento           date NOT NULL,
  data_baixa                date,
  valor                     numeric NOT NULL
);
CREATE INDEX titulo_receber_empresa_emissao_ix ON zepra_fin.titulo_receber (codigo_empresa, origem, data_emissao);
CREATE INDEX titulo_receber_empresa_baixa_ix ON zepra_fin.titulo_receber (codigo_empresa, origem, data_baixa);
CREATE INDEX titulo_receber_origem_baixa_ix ON zepra_fin.titulo_receber (origem, data_baixa);
CREATE INDEX titulo_receber_cliente_ix ON zepra_fin.titulo_receber (codigo_cliente);
CREATE INDEX titulo_receber_especie_cobranca_ix ON zepra_fin.titulo_receber (id_especie_cobranca);
CREATE INDEX titulo_receber_especie_titulo_ix ON zepra_fin.titulo_receber (sequencial_especie_titulo);
CREATE INDEX titulo_receber_empenho_ix ON zepra_fin.titulo_receber (codigo_empenho);
CREATE INDEX titulo_receber_contrato_ix ON zepra_fin.titulo_receber (id_contrato);
CREATE INDEX titulo_receber_indice_ix ON zepra_fin.titulo_receber (codigo_indice);

-- The outgoing notes a receivable title was raised for.
CREATE TABLE zepra_fin.relacionamento_titulo_receber (
  sequencial_titulo_receber numeric NOT NULL,
  sequencial_nota_saida     numeric NOT NULL,
  PRIMARY KEY (sequencial_titulo_receber, sequencial_nota_saida)
);
CREATE INDEX relacionamento_titulo_receber_nota_ix ON zepra_fin.relacionamento_titulo_receber (sequencial_nota_saida);

-- Receipts of receivable titles. valor_bruto is the part of the title that
-- the receipt settles; valor_liquido = valor_bruto - discounts + surcharges
-- is the money that came in through the bank movement.
CREATE TABLE zepra_fin.recebimento_titulo (
  id_recebimento_titulo         numeric PRIMARY KEY,
  sequencial_titulo_receber     numeric NOT NULL,
  sequencial_movimento_bancario numeric,
  codigo_tipo_baixa             numeric NOT NULL,
  data                          date NOT NULL,
  valor_bruto                   numeric NOT NULL,
  valor_liquido                 numeric NOT NULL,
  desconto1                     numeric,
  desconto2                     numeric,
  acrescimo1                    numeric,
  acrescimo2                    numeric
);
CREATE INDEX recebimento_titulo_titulo_ix ON zepra_fin.recebimento_titulo (sequencial_titulo_receber, data);
CREATE INDEX recebimento_titulo_movimento_ix ON zepra_fin.recebimento_titulo (sequencial_movimento_bancario, data);
CREATE INDEX recebimento_titulo_data_ix ON zepra_fin.recebimento_titulo (data);
CREATE INDEX recebimento_titulo_tipo_baixa_ix ON zepra_fin.recebimento_titulo (codigo_tipo_baixa);

-- The write-off ledger of receivable titles: one row per settlement, whatever
-- its kind (the bank side of a receipt is in recebimento_titulo). The open
-- amount of a title is its value less these rows.
CREATE TABLE zepra_fin.recebimento_fatura (
  id_recebimento_fatura     numeric PRIMARY KEY,
  sequencial_titulo_receber numeric NOT NULL,
  codigo_tipo_baixa         numeric NOT NULL,
  data                      date NOT NULL,
  valor_bruto               numeric NOT NULL,
  -- For an abatement booked after it was granted (the bank confirms it some
  -- days later): the day it was granted, from which the title's open
  -- amount already reflects it. Null for every other write-off.
  data_concessao            date
);
CREATE INDEX recebimento_fatura_titulo_ix ON zepra_fin.recebimento_fatura (sequencial_titulo_receber, data);
CREATE INDEX recebimento_fatura_data_ix ON zepra_fin.recebimento_fatura (data);
CREATE INDEX recebimento_fatura_tipo_baixa_ix ON zepra_fin.recebimento_fatura (codigo_tipo_baixa);

-- Collection instructions. An instruction that modifies the abatement
-- (campo_modificacao 'A') grants one (tipo_modificacao 'A') or reverses
-- one ('S'); the amount is in the complement of the title's instruction.
CREATE TABLE zepra_fin.instrucao_cobranca (
  codigo_instrucao_cobranca numeric PRIMARY KEY,
  descricao                 text NOT NULL,
  campo_modificacao         varchar(1),
  tipo_modificacao          varchar(1)
);

CREATE TABLE zepra_fin.instrucao_titulo (
  id_instrucao_titulo       numeric PRIMARY KEY,
  sequencial_titulo_receber numeric NOT NULL,
  codigo_instrucao_cobranca numeric NOT NULL,
  id_boletim_ocorrencia_dev numeric,
  data                      date NOT NULL,
  complemento               text
);
CREATE INDEX instrucao_titulo_titulo_ix ON zepra_fin.instrucao_titulo (sequencial_titulo_receber);
CREATE INDEX instrucao_titulo_instrucao_ix ON zepra_fin.instrucao_titulo (codigo_instrucao_cobranca, data);
CREATE INDEX instrucao_titulo_boletim_ix ON zepra_fin.instrucao_titulo (id_boletim_ocorrencia_dev);
CREATE INDEX instrucao_titulo_data_ix ON zepra_fin.instrucao_titulo (data);

-- Money received in the bank that is not yet matched to what it pays:
-- tipo 'A' customer advances, 'I' unidentified credits, 'V' improper
-- credits to be returned.
CREATE TABLE zepra_fin.credito_indefinido (
  id_credito_indefinido         numeric PRIMARY KEY,
  sequencial_movimento_bancario numeric NOT NULL,
  codigo_cliente                numeric,
  tipo                          varchar(1) NOT NULL,
  valor                         numeric NOT NULL,
  data_identificacao            date,
  usuario_estorno               text,
  data_devolucao                date
);
CREATE INDEX credito_indefinido_movimento_ix ON zepra_fin.credito_indefinido (sequencial_movimento_bancario);
CREATE INDEX credito_indefinido_cliente_ix ON zepra_fin.credito_indefinido (codigo_cliente);
CREATE INDEX credito_indefinido_tipo_ix ON zepra_fin.credito_indefinido (tipo);

-- A receipt of a title paid with an unidentified credit.
CREATE TABLE zepra_fin.credito_identificado (
  id_credito_identificado numeric PRIMARY KEY,
  id_credito_indefinido   numeric NOT NULL,
  id_recebimento_titulo   numeric NOT NULL
);
CREATE INDEX credito_identificado_credito_ix ON zepra_fin.credito_identificado (id_credito_indefinido);
CREATE INDEX credito_identificado_recebimento_ix ON zepra_fin.credito_identificado (id_recebimento_titulo);

-- A credit given back to its payer through a (debit) bank movement.
CREATE TABLE zepra_fin.credito_identificado_devolucao (
  id_credito_identificado_devolucao numeric PRIMARY KEY,
  id_credito_indefinido             numeric NOT NULL,
  sequencial_movimento_bancario     numeric NOT NULL
);
CREATE INDEX credito_identificado_devolucao_credito_ix ON zepra_fin.credito_identificado_devolucao (id_credito_indefinido);
CREATE INDEX credito_identificado_devolucao_movimento_ix ON zepra_fin.credito_identificado_devolucao (sequencial_movimento_bancario);

------------------------------------------------------------------------------
-- Payables

-- Payable titles. origem 'M' goods bought (raised by an incoming note),
-- 'D' sundry payables and expenses, 'T' loans taken, 'O' renegotiated
-- titles, 'A' advances to suppliers. situacao_aprovacao 'R' marks a
-- rejected title.
CREATE TABLE zepra_fin.titulo_pagar (
  sequencial_titulo_pagar numeric PRIMARY KEY,
  numero_titulo           varchar(20) NOT NULL,
  codigo_empresa          numeric NOT NULL,
  codigo_fornecedor       numeric,
  origem                  varchar(1) NOT NULL,
  situacao_aprovacao      varchar(1) NOT NULL DEFAULT 'A',
  sequencial_nota_entrada numeric,
  id_contrato             numeric,
  codigo_indice           numeric,
  valor_fechamento_cambio numeric,
  data_emissao            date NOT NULL,
  data_vencimento         date NOT NULL,
  data_baixa              date,
  valor                   numeric NOT NULL
);
CREATE INDEX titulo_pagar_empresa_emissao_ix ON zepra_fin.titulo_pagar (codigo_empresa, origem, data_emissao);
CREATE INDEX titulo_pagar_empresa_baixa_ix ON zepra_fin.titulo_pagar (codigo_empresa, origem, data_baixa);
CREATE INDEX titulo_pagar_origem_baixa_ix ON zepra_fin.titulo_pagar (origem, data_baixa);
CREATE INDEX titulo_pagar_nota_entrada_ix ON zepra_fin.titulo_pagar (sequencial_nota_entrada);
CREATE INDEX titulo_pagar_fornecedor_ix ON zepra_fin.titulo_pagar (codigo_fornecedor);
CREATE INDEX titulo_pagar_contrato_ix ON zepra_fin.titulo_pagar (id_contrato);
CREATE INDEX titulo_pagar_indice_ix ON zepra_fin.titulo_pagar (codigo_indice);

-- How a payable title's value is spread over commitments and cost objects.
CREATE TABLE zepra_fin.custo_titulo_pagar (
  id_custo_titulo_pagar   numeric PRIMARY KEY,
  sequencial_titulo_pagar numeric NOT NULL,
  codigo_empenho          numeric NOT NULL,
  codigo_objeto_custo     numeric,
  valor                   numeric NOT NULL
);
CREATE INDEX custo_titulo_pagar_titulo_ix ON zepra_fin.custo_titulo_pagar (sequencial_titulo_pagar, codigo_empenho);
CREATE INDEX custo_titulo_pagar_empenho_ix ON zepra_fin.custo_titulo_pagar (codigo_empenho);
CREATE INDEX custo_titulo_pagar_objeto_custo_ix ON zepra_fin.custo_titulo_pagar (codigo_objeto_custo);

-- Payments of payable titles through the bank (valor_bruto settles the
-- title; valor_liquido left the account).
CREATE TABLE zepra_fin.pagamento_titulo (
  id_pagamento_titulo           numeric PRIMARY KEY,
  sequencial_titulo_pagar       numeric NOT NULL,
  sequencial_movimento_bancario numeric,
  codigo_tipo_baixa             numeric NOT NULL,
  data                          date NOT NULL,
  valor_bruto                   numeric NOT NULL,
  valor_liquido                 numeric NOT NULL,
  desconto1                     numeric,
  desconto2                     numeric,
  acrescimo1                    numeric,
  acrescimo2                    numeric
);
CREATE INDEX pagamento_titulo_titulo_ix ON zepra_fin.pagamento_titulo (sequencial_titulo_pagar, data);
CREATE INDEX pagamento_titulo_movimento_ix ON zepra_fin.pagamento_titulo (sequencial_movimento_bancario);
CREATE INDEX pagamento_titulo_data_ix ON zepra_fin.pagamento_titulo (data);
CREATE INDEX pagamento_titulo_tipo_baixa_ix ON zepra_fin.pagamento_titulo (codigo_tipo_baixa);

-- The write-off ledger of payable titles, as recebimento_fatura for
-- receivables (the bank side of a payment is in pagamento_titulo).
CREATE TABLE zepra_fin.pagamento_fatura (
  id_pagamento_fatura     numeric PRIMARY KEY,
  sequencial_titulo_pagar numeric NOT NULL,
  codigo_tipo_baixa       numeric NOT NULL,
  data                    date NOT NULL,
  valor_bruto             numeric NOT NULL
);
CREATE INDEX pagamento_fatura_titulo_ix ON zepra_fin.pagamento_fatura (sequencial_titulo_pagar, data);
CREATE INDEX pagamento_fatura_data_ix ON zepra_fin.pagamento_fatura (data);
CREATE INDEX pagamento_fatura_tipo_baixa_ix ON zepra_fin.pagamento_fatura (codigo_tipo_baixa);

-- The advance record of an advance title (origem 'A').
CREATE TABLE zepra_fin.adiantamento_fornecedor (
  id_adiantamento_fornecedor numeric PRIMARY KEY,
  sequencial_titulo_pagar    numeric NOT NULL,
  valor_adiantamento         numeric NOT NULL
);
CREATE INDEX adiantamento_fornecedor_titulo_ix ON zepra_fin.adiantamento_fornecedor (sequencial_titulo_pagar);

-- A receivable title through which the supplier refunds an advance.
CREATE TABLE zepra_fin.adiantamento_resarcimento (
  id_adiantamento_fornecedor numeric NOT NULL,
  sequencial_titulo_receber  numeric NOT NULL,
  PRIMARY KEY (id_adiantamento_fornecedor, sequencial_titulo_receber)
);
CREATE INDEX adiantamento_resarcimento_titulo_ix ON zepra_fin.adiantamento_resarcimento (sequencial_titulo_receber);

CREATE TABLE zepra_fin.transacao_titulo_pagar (
  id_transacao_titulo_pagar numeric PRIMARY KEY,
  data                      date NOT NULL
);
CREATE INDEX transacao_titulo_pagar_data_ix ON zepra_fin.transacao_titulo_pagar (data);

-- A payable title paid with an advance title, in a transaction.
CREATE TABLE zepra_fin.pagamento_tit_com_adiantamento (
  id_pagamento_tit_com_adiantamento numeric PRIMARY KEY,
  sequencial_titulo_adiantamento    numeric NOT NULL,
  sequencial_titulo_pagar           numeric NOT NULL,
  id_transacao_titulo_pagar         numeric NOT NULL,
  valor_pago                        numeric NOT NULL
);
CREATE INDEX pagamento_tit_com_adiantamento_adiantamento_ix ON zepra_fin.pagamento_tit_com_adiantamento (sequencial_titulo_adiantamento);
CREATE INDEX pagamento_tit_com_adiantamento_titulo_ix ON zepra_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar);
CREATE INDEX pagamento_tit_com_adiantamento_transacao_ix ON zepra_fin.pagamento_tit_com_adiantamento (id_transacao_titulo_pagar);

-- Occurrences that can be recorded on a payable title. One that updates
-- the title (atualiza_titulo 1) and modifies the abatement
-- (campo_modificacao 'A', tipo_modificacao 'S') is a rebate whose amount
-- is in the complement of the history row.
CREATE TABLE zepra_fin.ocorrencia_pagar (
  id_ocorrencia_pagar numeric PRIMARY KEY,
  descricao           text NOT NULL,
  atualiza_titulo     numeric(1) NOT NULL DEFAULT 0,
  campo_modificacao   varchar(1),
  tipo_modificacao    varchar(1)
);

CREATE TABLE zepra_fin.historico_ocorrencia (
  id_historico_ocorrencia numeric PRIMARY KEY,
  sequencial_titulo_pagar numeric NOT NULL,
  id_ocorrencia_pagar     numeric NOT NULL,
  data                    date NOT NULL,
  complemento             text,
  observacao              text
);
CREATE INDEX historico_ocorrencia_titulo_ix ON zepra_fin.historico_ocorrencia (sequencial_titulo_pagar);
CREATE INDEX historico_ocorrencia_ocorrencia_ix ON zepra_fin.historico_ocorrencia (id_ocorrencia_pagar, data);

-- Finance parameters per company: the occurrence that records the offset
-- of an advance.
CREATE TABLE zepra_fin.parametros (
  codigo_empresa          numeric PRIMARY KEY,
  ocorrencia_adiantamento numeric
);
CREATE INDEX parametros_ocorrencia_ix ON zepra_fin.parametros (ocorrencia_adiantamento);

-- Offsets of a customer's return note against payables: the note belongs to
-- a payment transaction whose executed part is an invoice write-off.
CREATE TABLE zepra_fin.transacao_receber_pagar (
  id_transacao_receber_pagar numeric PRIMARY KEY,
  id_transacao_pagamento     numeric NOT NULL,
  sequencial_nota_entrada    numeric NOT NULL
);
CREATE INDEX transacao_receber_pagar_transacao_ix ON zepra_fin.transacao_receber_pagar (id_transacao_pagamento);
CREATE INDEX transacao_receber_pagar_nota_ix ON zepra_fin.transacao_receber_pagar (sequencial_nota_entrada);

CREATE TABLE zepra_fin.transacao_pagar_efetuada (
  id_transacao_pagar_efetuada numeric PRIMARY KEY,
  id_transacao_pagamento      numeric NOT NULL,
  id_pagamento_fatura         numeric NOT NULL
);
CREATE INDEX transacao_pagar_efetuada_transacao_ix ON zepra_fin.transacao_pagar_efetuada (id_transacao_pagamento);
CREATE INDEX transacao_pagar_efetuada_pagamento_ix ON zepra_fin.transacao_pagar_efetuada (id_pagamento_fatura);
