-- Materials, warehouses, stock, and the incoming and outgoing notes.

CREATE TABLE zepra_mat.familia (
  codigo_familia numeric PRIMARY KEY,
  nome           text NOT NULL
);

-- Group codes repeat across families: a group is known by both codes.
CREATE TABLE zepra_mat.grupo (
  codigo_familia numeric NOT NULL,
  codigo_grupo   numeric NOT NULL,
  nome           text NOT NULL,
  PRIMARY KEY (codigo_familia, codigo_grupo)
);
CREATE INDEX grupo_codigo_grupo_ix ON zepra_mat.grupo (codigo_grupo);

-- tipo_material 'P' marks goods for resale, 'C' consumables; a material
-- with aplicacao_direta 1 is consumed where it is bought and never stocked.
-- Quantities of stock are kept in unidade_estoque.
CREATE TABLE zepra_mat.material (
  codigo_material  numeric PRIMARY KEY,
  descricao        text NOT NULL,
  codigo_familia   numeric,
  codigo_grupo     numeric,
  tipo_material    varchar(1) NOT NULL,
  aplicacao_direta numeric(1),
  unidade_estoque  varchar(3) NOT NULL,
  -- Kilograms a piece weighs, for goods counted in pieces and kept in
  -- kilograms (a 5 kg bag): the stock balance row counts pieces, the stock
  -- balance weighs them. Null when a piece is a stock unit.
  peso_peca        numeric CHECK (peso_peca > 0)
);
CREATE INDEX material_grupo_ix ON zepra_mat.material (codigo_familia, codigo_grupo);
CREATE INDEX material_codigo_grupo_ix ON zepra_mat.material (codigo_grupo);

-- How many stock units one unit of another unit holds, per material
-- (a box of 12 bottles of 1.5 kg converts 1 CX into 18 KG).
CREATE TABLE zepra_mat.conversao_unidade (
  codigo_material numeric NOT NULL,
  unidade         varchar(3) NOT NULL,
  fator           numeric NOT NULL CHECK (fator > 0),
  PRIMARY KEY (codigo_material, unidade)
);

CREATE TABLE zepra_mat.almoxarifado (
  codigo_almoxarifado numeric PRIMARY KEY,
  nome                text NOT NULL,
  codigo_empresa      numeric NOT NULL
);
CREATE INDEX almoxarifado_empresa_ix ON zepra_mat.almoxarifado (codigo_empresa);

-- Stock record: the material is kept in the warehouse.
CREATE TABLE zepra_mat.estoque (
  codigo_almoxarifado numeric NOT NULL,
  codigo_material     numeric NOT NULL,
  estoque_minimo      numeric,
  PRIMARY KEY (codigo_almoxarifado, codigo_material)
);
CREATE INDEX estoque_material_ix ON zepra_mat.estoque (codigo_material);

-- Every stock entry ('E') and exit ('S') of a material in a warehouse, in
-- the material's stock unit. The balance at a date is the sum up to it; the
-- index carries the summed columns so that the sum reads the index only.
CREATE TABLE zepra_mat.movimento_estoque (
  id_movimento_estoque numeric PRIMARY KEY,
  codigo_almoxarifado  numeric NOT NULL,
  codigo_material      numeric NOT NULL,
  data                 date NOT NULL,
  tipo                 varchar(1) NOT NULL CHECK (tipo IN ('E', 'S')),
  quantidade           numeric NOT NULL CHECK (quantidade >= 0),
  origem               varchar(2) NOT NULL,   -- 'IN' opening, 'NE' entry note, 'NS' outgoing note, 'AJ' adjustment
  documento            numeric
);
CREATE INDEX movimento_estoque_saldo_ix
  ON zepra_mat.movimento_estoque (codigo_material, codigo_almoxarifado, data) INCLUDE (tipo, quantidade);
CREATE INDEX movimento_estoque_almoxarifado_ix
  ON zepra_mat.movimento_estoque (codigo_almoxarifado, codigo_material);

-- The balance of a material in a warehouse at the end of every month in which
-- it moved (cumulative, in the stock unit), kept by the triggers of
-- movimento_estoque (erp/functions/50_stock.sql). A balance at a date is then
-- the last closing before its month plus that month's movements up to the
-- date: one index probe and a month of rows, however long the history.
CREATE TABLE zepra_mat.saldo_estoque_mensal (
  codigo_material     numeric NOT NULL,
  codigo_almoxarifado numeric NOT NULL,
  mes                 date NOT NULL CHECK (extract(day FROM mes) = 1),
  saldo               numeric NOT NULL,
  PRIMARY KEY (codigo_material, codigo_almoxarifado, mes)
);

-- Average unit cost of a material per company, as recalculated on the date
-- given; the cost at a date is that of the latest recalculation up to it.
CREATE TABLE zepra_mat.custo_medio_material (
  codigo_material numeric NOT NULL,
  codigo_empresa  numeric NOT NULL,
  data            date NOT NULL,
  custo_medio     numeric NOT NULL,
  PRIMARY KEY (codigo_material, codigo_empresa, data)
);

CREATE TABLE zepra_mat.fornecedor (
  codigo_fornecedor numeric PRIMARY KEY,
  razao_social      text NOT NULL,
  cnpj              varchar(18)
);

CREATE TABLE zepra_mat.categoria_nota_entrada (
  sequencial_categoria_entrada numeric PRIMARY KEY,
  descricao                    text NOT NULL
);

-- Incoming notes: purchases from suppliers and the return notes of customers
-- (codigo_cliente set). situacao 'F' marks a finished (posted) note.
CREATE TABLE zepra_mat.nota_entrada (
  sequencial_nota_entrada      numeric PRIMARY KEY,
  nota_entrada                 numeric NOT NULL,
  serie                        varchar(3),
  codigo_empresa               numeric NOT NULL,
  codigo_fornecedor            numeric,
  codigo_cliente               numeric,
  sequencial_categoria_entrada numeric,
  codigo_almoxarifado          numeric,
  situacao                     varchar(1) NOT NULL,
  data_emissao                 date NOT NULL,
  data_entrada                 date NOT NULL,
  valor_total                  numeric NOT NULL
);
CREATE INDEX nota_entrada_empresa_data_ix ON zepra_mat.nota_entrada (codigo_empresa, data_entrada);
CREATE INDEX nota_entrada_data_entrada_ix ON zepra_mat.nota_entrada (data_entrada);
CREATE INDEX nota_entrada_fornecedor_ix ON zepra_mat.nota_entrada (codigo_fornecedor);
CREATE INDEX nota_entrada_cliente_ix ON zepra_mat.nota_entrada (codigo_cliente);
CREATE INDEX nota_entrada_categoria_ix ON zepra_mat.nota_entrada (sequencial_categoria_entrada);
CREATE INDEX nota_entrada_almoxarifado_ix ON zepra_mat.nota_entrada (codigo_almoxarifado);

CREATE TABLE zepra_mat.item_entrada (
  sequencial_item_entrada numeric PRIMARY KEY,
  sequencial_nota_entrada numeric NOT NULL,
  codigo_material         numeric NOT NULL,
  quantidade              numeric NOT NULL,
  unidade_entrada         varchar(3) NOT NULL,
  valor_mercadoria        numeric,
  valor_ipi               numeric,
  valor_icms_st           numeric,
  valor_frete             numeric,
  despesas_acessorias     numeric,
  desconto_nota           numeric
);
CREATE INDEX item_entrada_nota_ix ON zepra_mat.item_entrada (sequencial_nota_entrada);
CREATE INDEX item_entrada_material_ix ON zepra_mat.item_entrada (codigo_material);

-- Outgoing notes: sales to customers (with an electronic invoice) and
-- returns of purchases to suppliers (codigo_fornecedor set). situacao 'I'
-- marks an issued note, 'C' a cancelled one.
CREATE TABLE zepra_mat.nota_saida (
  sequencial_nota_saida numeric PRIMARY KEY,
  nota_saida            numeric NOT NULL,
  serie                 varchar(3),
  codigo_empresa        numeric NOT NULL,
  codigo_cliente        numeric,
  codigo_fornecedor     numeric,
  codigo_almoxarifado   numeric,
  id_nota_fiscal        numeric,
  situacao              varchar(1) NOT NULL,
  data_emissao          date NOT NULL,
  valor_total           numeric NOT NULL
);
CREATE INDEX nota_saida_nota_fiscal_ix ON zepra_mat.nota_saida (id_nota_fiscal);
CREATE INDEX nota_saida_fornecedor_ix ON zepra_mat.nota_saida (codigo_fornecedor);
CREATE INDEX nota_saida_cliente_ix ON zepra_mat.nota_saida (codigo_cliente);
CREATE INDEX nota_saida_data_ix ON zepra_mat.nota_saida (data_emissao);
CREATE INDEX nota_saida_empresa_data_ix ON zepra_mat.nota_saida (codigo_empresa, data_emissao);
CREATE INDEX nota_saida_almoxarifado_ix ON zepra_mat.nota_saida (codigo_almoxarifado);

-- An outgoing note that returns goods of a purchase note to the supplier.
CREATE TABLE zepra_mat.nota_devolucao (
  id_nota_devolucao       numeric PRIMARY KEY,
  sequencial_nota_saida   numeric NOT NULL,
  sequencial_nota_entrada numeric
);
CREATE INDEX nota_devolucao_nota_saida_ix ON zepra_mat.nota_devolucao (sequencial_nota_saida);
CREATE INDEX nota_devolucao_nota_entrada_ix ON zepra_mat.nota_devolucao (sequencial_nota_entrada);

-- A payable write-off that settles a purchase return.
CREATE TABLE zepra_mat.nota_devolucao_abatimento (
  id_nota_devolucao_abatimento numeric PRIMARY KEY,
  id_nota_devolucao            numeric NOT NULL,
  id_pagamento_fatura          numeric NOT NULL
);
CREATE INDEX nota_devolucao_abatimento_pagamento_ix ON zepra_mat.nota_devolucao_abatimento (id_pagamento_fatura);
CREATE INDEX nota_devolucao_abatimento_devolucao_ix ON zepra_mat.nota_devolucao_abatimento (id_nota_devolucao);

-- Due dates of an incoming note paid by a payable title (an advance that
-- offsets the note, or a title that refunds a customer's return note).
CREATE TABLE zepra_mat.vencimentos_nota (
  id_vencimento_nota      numeric PRIMARY KEY,
  sequencial_nota_entrada numeric NOT NULL,
  sequencial_titulo_pagar numeric NOT NULL,
  data_vencimento         date,
  valor_pago              numeric NOT NULL
);
CREATE INDEX vencimentos_nota_nota_ix ON zepra_mat.vencimentos_nota (sequencial_nota_entrada);
CREATE INDEX vencimentos_nota_titulo_ix ON zepra_mat.vencimentos_nota (sequencial_titulo_pagar);
