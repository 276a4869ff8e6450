-- Companies, ledger accounts and the accounting inconsistencies.

CREATE TABLE zepra_fis.empresa (
  codigo_empresa numeric PRIMARY KEY,
  razao_social   text NOT NULL,
  nome_fantasia  text,
  cnpj           varchar(18),
  logotipo       bytea                -- Windows bitmap file (BMP)
);

-- Ledger accounts. `conta` is the account number that commitment codes and
-- bank histories refer to; it is unique so that joins on it find one account.
CREATE TABLE zepra_fis.conta_contabil (
  codigo_conta_contabil numeric PRIMARY KEY,
  conta                 numeric NOT NULL UNIQUE,
  descricao             text NOT NULL,
  codigo_grupo_empenho  numeric
);
CREATE INDEX conta_contabil_grupo_empenho_ix ON zepra_fis.conta_contabil (codigo_grupo_empenho);

-- Inconsistencies recorded for the inconsistency report. The library lists
-- every row and deletes them all afterwards; the rows belong to the session
-- that recorded them (the view zepra_fis.inconsistencia_contabilizacao, see
-- the inconsistency routines), so one user's report never lists or clears
-- another's.
CREATE TABLE zepra_fis.inconsistencia_contabilizacao_linha (
  id_inconsistencia bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  sessao            text NOT NULL,
  codigo_empresa    numeric,
  data              date,
  chave             numeric,
  especie           text,
  documento         text,
  descricao_erro    text
);
CREATE INDEX inconsistencia_contabilizacao_linha_ix
  ON zepra_fis.inconsistencia_contabilizacao_linha (sessao, data, especie);
REVOKE ALL ON zepra_fis.inconsistencia_contabilizacao_linha FROM PUBLIC;

-- Inconsistencies found by the accounting routines of a session and not yet
-- recorded. `sessao` identifies the database session that found them (see
-- zepra.sessao_atual), as the ERP keeps them in session state.
CREATE TABLE zepra_fis.inconsistencia_pendente (
  id_inconsistencia_pendente bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  sessao         text NOT NULL,
  codigo_empresa numeric,
  data           date,
  chave          numeric,
  especie        text,
  documento      text,
  descricao_erro text
);
CREATE INDEX inconsistencia_pendente_sessao_ix ON zepra_fis.inconsistencia_pendente (sessao);
REVOKE ALL ON zepra_fis.inconsistencia_pendente FROM PUBLIC;
