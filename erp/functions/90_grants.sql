-- What the report library does under role zepra_user: read every ERP table,
-- hand over and clear the session rows, record and clear the accounting
-- inconsistencies, and call the stored routines. The role's password hashes
-- and the pending inconsistencies stay private to the owner.

GRANT USAGE ON SCHEMA zepra, zepra_fis, zepra_fin, zepra_mat, zepra_ven, zepra_ger, zepra_nfe TO zepra_user;

GRANT SELECT ON ALL TABLES IN SCHEMA zepra, zepra_fis, zepra_fin, zepra_mat, zepra_ven, zepra_ger, zepra_nfe
  TO zepra_user;
REVOKE ALL ON zepra.senha_papel, zepra_fis.inconsistencia_pendente,
              zepra.zepra_session_linha, zepra_fis.inconsistencia_contabilizacao_linha
  FROM zepra_user;

GRANT INSERT, DELETE ON zepra.zepra_session TO zepra_user;
GRANT INSERT, DELETE ON zepra_fis.inconsistencia_contabilizacao TO zepra_user;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA zepra, zepra_fis, zepra_fin, zepra_mat TO zepra_user;
GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA zepra, zepra_fis, zepra_fin, zepra_mat TO zepra_user;
REVOKE EXECUTE ON PROCEDURE zepra.define_senha_papel(text, text) FROM zepra_user;
