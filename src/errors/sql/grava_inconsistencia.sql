-- Writes the session's pending accounting inconsistencies to
-- zepra_fis.inconsistencia_contabilizacao.
CALL zepra_fis.pkg_inconsistencia_contabil_grava_inconsistencia()
