-- Common schema: the one-row table, configuration, session hand-over,
-- number lists, permissions, user messages and the role password.

-- The ERP's one-row table. The check and the key together admit exactly the
-- one row 'X'; the row itself is a catalogue row (see 80_catalogue.sql).
CREATE TABLE zepra.dual (
  dummy varchar(1) PRIMARY KEY DEFAULT 'X' CHECK (dummy = 'X')
);

-- Installation configuration: one row, enforced by the key and its check.
CREATE TABLE zepra.config_zepra (
  id_config_zepra numeric PRIMARY KEY DEFAULT 1 CHECK (id_config_zepra = 1),
  moeda_nacional  numeric NOT NULL          -- index code of the national currency
);

-- Lists of numbers kept under a key; key 1 lists the company codes whose
-- sales returns the reports take into account.
CREATE TABLE zepra.clausula_in (
  chave  numeric NOT NULL,
  numero numeric NOT NULL,
  PRIMARY KEY (chave, numero)
);

-- Hand-over rows that the host writes before handing its connection to the
-- library; the library reads them in n_value order and deletes them. They
-- belong to the session that wrote them, like the rows of a session-private
-- temporary table: the view zepra.zepra_session (see the session functions)
-- shows and deletes only the current session's rows, so two users handing
-- over at the same time never read or delete each other's parameters.
CREATE TABLE zepra.zepra_session_linha (
  id_zepra_session bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  sessao  text NOT NULL,
  name    text NOT NULL,
  c_value text,
  n_value numeric
);
CREATE INDEX zepra_session_linha_ix ON zepra.zepra_session_linha (sessao, name text_pattern_ops);
REVOKE ALL ON zepra.zepra_session_linha FROM PUBLIC;

-- Which database user may see which company (read by zepra.permissao_empresa).
CREATE TABLE zepra.usuario_empresa (
  usuario        text    NOT NULL,
  codigo_empresa numeric NOT NULL,
  PRIMARY KEY (usuario, codigo_empresa)
);

-- User messages for database errors, keyed by the code that the error text
-- carries (an SQLSTATE, an "ORA-nnnnn" number or a marker word).
CREATE TABLE zepra.mensagem_erro (
  codigo   text PRIMARY KEY CHECK (codigo <> ''),
  mensagem text NOT NULL
);

-- Salted hashes of the passwords of the roles that the stand-in enables with
-- zepra.set_role_zepra_user. Only the owner reads it.
CREATE TABLE zepra.senha_papel (
  papel      text PRIMARY KEY,
  hash       text NOT NULL,
  alterado_em timestamp NOT NULL DEFAULT localtimestamp,
  -- The key a session proves the password with (zepra.desafio_papel):
  -- PBKDF2-HMAC-SHA256 of the password with this salt and iteration count.
  -- Null for a password set before proofs existed: only the old way then.
  sal        bytea,
  iteracoes  integer,
  chave      bytea
);
REVOKE ALL ON zepra.senha_papel FROM PUBLIC;
