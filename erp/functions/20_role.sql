-- The ERP role and its password. Roles here have no passwords of their own:
-- the configured password's salted hash is kept in zepra.senha_papel, and
-- the role is enabled only after the password given matches it.

-- Administration: sets (or replaces) the password of role p_papel. Only the
-- owner and superusers may call it (EXECUTE is revoked from everyone else).
CREATE PROCEDURE zepra.define_senha_papel(p_papel text, p_senha text)
LANGUAGE plpgsql
SET search_path = pg_catalog
AS $$
BEGIN
  IF p_papel IS NULL OR NOT EXISTS (SELECT FROM pg_roles WHERE rolname = p_papel) THEN
    RAISE EXCEPTION 'papel de banco inexistente: %', coalesce(p_papel, '(nulo)')
      USING ERRCODE = 'undefined_object';
  END IF;
  IF p_senha IS NULL OR p_senha = '' THEN
    RAISE EXCEPTION 'a senha do papel % não pode ser vazia', p_papel
      USING ERRCODE = 'invalid_parameter_value';
  END IF;
  INSERT INTO zepra.senha_papel AS s (papel, hash)
  VALUES (p_papel, zepra_cripto.crypt(p_senha, zepra_cripto.gen_salt('bf', 8)))
  ON CONFLICT (papel) DO UPDATE SET hash = excluded.hash, alterado_em = localtimestamp;
END
$$;
REVOKE EXECUTE ON PROCEDURE zepra.define_senha_papel(text, text) FROM PUBLIC;

-- Whether p_senha is the configured password of role p_papel: true or
-- false, or null when the role has no configured password. Runs as the
-- owner, the only one who may read the hashes.
CREATE FUNCTION zepra.senha_papel_confere(p_papel text, p_senha text) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog
AS $$
DECLARE
  v_hash text;
BEGIN
  SELECT s.hash INTO v_hash FROM zepra.senha_papel s WHERE s.papel = p_papel;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  RETURN coalesce(v_hash = zepra_cripto.crypt(p_senha, v_hash), false);
END
$$;

-- Enables role zepra_user for the session when the password the client has
-- just sent is its configured password; otherwise raises invalid_password
-- (28P01) and leaves the role as it was. SET ROLE is refused inside a
-- SECURITY DEFINER function, hence the check apart in
-- zepra.senha_papel_confere.
--
-- The password never travels as statement text or as a bound parameter:
-- both reach the server's log under log_statement or duration logging. The
-- client sends it as COPY data, which is never logged, into its session's
-- temporary table, in the same transaction as the CALL:
--
--   BEGIN;
--   CREATE TEMPORARY TABLE IF NOT EXISTS senha_papel_entrada (senha text) ON COMMIT DELETE ROWS;
--   COPY pg_temp.senha_papel_entrada (senha) FROM STDIN;   -- one row
--   CALL zepra.set_role_zepra_user();
--   COMMIT;  -- or ROLLBACK after a failure
--
-- The procedure empties the table as it reads it; the commit or the rollback
-- clears anything else.
CREATE PROCEDURE zepra.set_role_zepra_user()
LANGUAGE plpgsql
AS $$
DECLARE
  v_linhas bigint;
  v_senha text;
  v_confere boolean;
BEGIN
  IF to_regclass('pg_temp.senha_papel_entrada') IS NULL THEN
    RAISE EXCEPTION 'a senha do papel zepra_user não foi enviada'
      USING ERRCODE = 'invalid_password',
            HINT = 'Envie-a por COPY pg_temp.senha_papel_entrada FROM STDIN na mesma transação.';
  END IF;
  SELECT count(*), min(senha) INTO v_linhas, v_senha FROM pg_temp.senha_papel_entrada;
  DELETE FROM pg_temp.senha_papel_entrada;
  IF v_linhas <> 1 THEN
    RAISE EXCEPTION 'a senha do papel zepra_user não foi enviada'
      USING ERRCODE = 'invalid_password',
            DETAIL = format('Esperava-se uma linha em senha_papel_entrada; havia %s.', v_linhas);
  END IF;
  v_confere := zepra.senha_papel_confere('zepra_user', v_senha);
  IF v_confere IS NULL THEN
    RAISE EXCEPTION 'não há senha configurada para o papel zepra_user'
      USING ERRCODE = 'invalid_password',
            HINT = 'Configure-a com scripts/erp-db --role-password-file ou zepra.define_senha_papel.';
  ELSIF NOT v_confere THEN
    RAISE EXCEPTION 'senha inválida para o papel zepra_user'
      USING ERRCODE = 'invalid_password';
  END IF;
  SET ROLE zepra_user;
END
$$;
