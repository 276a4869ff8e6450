-- Accounting inconsistencies. The ERP's accounting routines collect the
-- inconsistencies they find in session state (here the rows of
-- zepra_fis.inconsistencia_pendente tagged with zepra.sessao_atual()) and
-- end with an error marked CTB_ONLINE; the report library then records
-- them, lists them and resets them. All run as the owner: the pending rows
-- are private to the stand-in.

-- The current session's recorded inconsistencies: what the inconsistency
-- report lists and clears is only ever the session's own.
ALTER TABLE zepra_fis.inconsistencia_contabilizacao_linha
  ALTER COLUMN sessao SET DEFAULT zepra.sessao_atual();
CREATE VIEW zepra_fis.inconsistencia_contabilizacao AS
  SELECT id_inconsistencia, codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM zepra_fis.inconsistencia_contabilizacao_linha
   WHERE sessao = zepra.sessao_atual();

-- Notes one inconsistency found by the current session.
CREATE PROCEDURE zepra_fis.pkg_inconsistencia_contabil_registra_inconsistencia(
  p_codigo_empresa numeric, p_data date, p_chave numeric,
  p_especie text, p_documento text, p_descricao_erro text)
LANGUAGE sql SECURITY DEFINER
SET search_path = pg_catalog
AS $$
  INSERT INTO zepra_fis.inconsistencia_pendente
         (sessao, codigo_empresa, data, chave, especie, documento, descricao_erro)
  VALUES (zepra.sessao_atual(), p_codigo_empresa, p_data, p_chave, p_especie, p_documento, p_descricao_erro)
$$;

-- Raises the CTB_ONLINE error when the current session has pending
-- inconsistencies, as the ERP's accounting does at the end of a posting.
CREATE PROCEDURE zepra_fis.pkg_inconsistencia_contabil_verifica_inconsistencia()
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog
AS $$
DECLARE
  v_pendentes bigint;
BEGIN
  SELECT count(*) INTO v_pendentes
    FROM zepra_fis.inconsistencia_pendente WHERE sessao = zepra.sessao_atual();
  IF v_pendentes > 0 THEN
    RAISE EXCEPTION 'CTB_ONLINE: % inconsistência(s) na contabilização', v_pendentes
      USING ERRCODE = 'raise_exception';
  END IF;
END
$$;

-- Writes the current session's pending inconsistencies to
-- zepra_fis.inconsistencia_contabilizacao, in the order they were found.
-- They stay pending until zera_inconsistencia.
CREATE PROCEDURE zepra_fis.pkg_inconsistencia_contabil_grava_inconsistencia()
LANGUAGE sql SECURITY DEFINER
SET search_path = pg_catalog
AS $$
  INSERT INTO zepra_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT p.codigo_empresa, p.data, p.chave, p.especie, p.documento, p.descricao_erro
    FROM zepra_fis.inconsistencia_pendente p
   WHERE p.sessao = zepra.sessao_atual()
   ORDER BY p.id_inconsistencia_pendente
$$;

-- Forgets the current session's pending inconsistencies.
CREATE PROCEDURE zepra_fis.pkg_inconsistencia_contabil_zera_inconsistencia()
LANGUAGE sql SECURITY DEFINER
SET search_path = pg_catalog
AS $$
  DELETE FROM zepra_fis.inconsistencia_pendente WHERE sessao = zepra.sessao_atual()
$$;
