-- Forgets the session's pending inconsistencies and empties the table, as one
-- statement: either both happen or neither does.
DO $$
BEGIN
  CALL zepra_fis.pkg_inconsistencia_contabil_zera_inconsistencia();
  DELETE FROM zepra_fis.inconsistencia_contabilizacao;
END
$$
