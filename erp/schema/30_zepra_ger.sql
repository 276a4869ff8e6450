-- Commitments (the codes that cost lines and movements book against) and
-- cost objects.

-- Commitment groups: `tipo` 'P' for balance-sheet (patrimonial) accounts,
-- 'R' for income-statement accounts.
CREATE TABLE zepra_ger.grupo_empenho (
  codigo_grupo_empenho numeric PRIMARY KEY,
  descricao            text NOT NULL,
  tipo                 varchar(1) NOT NULL
);

-- A commitment code equals the number (`conta`) of the ledger account it
-- books to; the account itself is reached through codigo_conta_contabil.
CREATE TABLE zepra_ger.empenho (
  codigo_empenho        numeric PRIMARY KEY,
  descricao             text NOT NULL,
  codigo_grupo_empenho  numeric,
  codigo_conta_contabil numeric
);
CREATE INDEX empenho_grupo_ix ON zepra_ger.empenho (codigo_grupo_empenho);
CREATE INDEX empenho_conta_contabil_ix ON zepra_ger.empenho (codigo_conta_contabil);

CREATE TABLE zepra_ger.objeto_custo (
  codigo_objeto_custo numeric PRIMARY KEY,
  descricao           text NOT NULL
);
