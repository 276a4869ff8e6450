-- The ERP role and its password. Roles here have no passwords of their own:
-- the configured password's salted hash is kept in zepra.senha_papel, and
-- the role is enabled only after the password given matches it.

-- PBKDF2-HMAC-SHA256 (RFC 8018) of p_senha with salt p_sal: one block of
-- 32 bytes. The XOR of the rounds runs on bit strings.
CREATE FUNCTION zepra.pbkdf2_sha256(p_senha bytea, p_sal bytea, p_iteracoes integer) RETURNS bytea
LANGUAGE plpgsql IMMUTABLE STRICT
SET search_path = pg_catalog
AS $$
DECLARE
  v_u bytea;
  v_t bit(256);
  v_hex text := '';
BEGIN
  v_u := zepra_cripto.hmac(p_sal || '\x00000001'::bytea, p_senha, 'sha256');
  v_t := ('x' || encode(v_u, 'hex'))::bit(256);
  FOR i IN 2 .. p_iteracoes LOOP
    v_u := zepra_cripto.hmac(v_u, p_senha, 'sha256');
    v_t := v_t # ('x' || encode(v_u, 'hex'))::bit(256);
  END LOOP;
  FOR i IN 0 .. 3 LOOP
    v_hex := v_hex || lpad(to_hex(substring(v_t FROM i * 64 + 1 FOR 64)::bit(64)::bigint), 16, '0');
  END LOOP;
  RETURN decode(v_hex, 'hex');
END
$$;

-- Administration: sets (or replaces) the password of role p_papel: its
-- salted hash, and the key sessions prove it with. Only the owner and
-- superusers may call it (EXECUTE is revoked from everyone else).
CREATE PROCEDURE zepra.define_senha_papel(p_papel text, p_senha text)
LANGUAGE plpgsql
SET search_path = pg_catalog
AS $$
DECLARE
  v_sal bytea := zepra_cripto.gen_random_bytes(16);
  v_iteracoes constant integer := 4096;
BEGIN
  IF p_papel IS NULL OR NOT EXISTS (SELECT FROM pg_roles WHERE rolname = p_papel) THEN
    RAISE EXCEPTION 'papel de banco inexistente: %', coalesce(p_papel, '(nulo)')
      USING ERRCODE = 'undefined_object';
  END IF;
  IF p_senha IS NULL OR p_senha = '' THEN
    RAISE EXCEPTION 'a senha do papel % não pode ser vazia', p_papel
      USING ERRCODE = 'invalid_parameter_value';
  END IF;
  INSERT INTO zepra.senha_papel AS s (papel, hash, sal, iteracoes, chave)
  VALUES (p_papel, zepra_cripto.crypt(p_senha, zepra_cripto.gen_salt('bf', 8)),
          v_sal, v_iteracoes, zepra.pbkdf2_sha256(convert_to(p_senha, 'UTF8'), v_sal, v_iteracoes))
  ON CONFLICT (papel) DO UPDATE
    SET hash = excluded.hash, sal = excluded.sal, iteracoes = excluded.iteracoes,
        chave = excluded.chave, alterado_em = localtimestamp;
END
$$;
REVOKE EXECUTE ON PROCEDURE zepra.define_senha_papel(text, text) FROM PUBLIC;
REVOKE EXECUTE ON FUNCTION zepra.pbkdf2_sha256(bytea, bytea, integer) FROM PUBLIC;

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

-- Enables role zepra_user when the check of its password (by whichever way
-- it was given) succeeded; raises invalid_password (28P01) otherwise.
CREATE PROCEDURE zepra.habilita_zepra_user(p_confere boolean)
LANGUAGE plpgsql
AS $$
BEGIN
  IF p_confere IS NULL THEN
    RAISE EXCEPTION 'não há senha configurada para o papel zepra_user'
      USING ERRCODE = 'invalid_password',
            HINT = 'Configure-a com scripts/erp-db --role-password-file ou zepra.define_senha_papel.';
  ELSIF NOT p_confere THEN
    RAISE EXCEPTION 'senha inválida para o papel zepra_user'
      USING ERRCODE = 'invalid_password';
  END IF;
  SET ROLE zepra_user;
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
  CALL zepra.habilita_zepra_user(v_confere);
END
$$;

-- The proof of a role's password that writes nothing and never sends the
-- password, so that it also works on a hot standby:
--
--   SELECT sal, iteracoes, desafio FROM zepra.desafio_papel('zepra_user');
--   -- the client: chave = PBKDF2-HMAC-SHA256(password, sal, iteracoes, 32 bytes)
--   --             prova = hex(HMAC-SHA256(chave, desafio))
--   CALL zepra.set_role_zepra_user(prova);
--
-- The challenge names the session (its process and the moment it started)
-- and a random part; the session keeps it in its setting
-- zepra.desafio_papel, and a proof is checked against it once. The proof may
-- reach the server's log, but it is worth nothing in another session or
-- without the challenge's random part, which is never logged. No row when
-- the role's password predates proofs: the client falls back to the COPY
-- way above.

-- This session as a challenge names it: process id and start, in seconds.
CREATE FUNCTION zepra.sessao_identidade() RETURNS text
LANGUAGE sql STABLE
SET search_path = pg_catalog
AS $$
  SELECT pg_backend_pid() || ':' || extract(epoch FROM a.backend_start)
    FROM pg_stat_activity a
   WHERE a.pid = pg_backend_pid()
$$;

CREATE FUNCTION zepra.desafio_papel(p_papel text)
RETURNS TABLE (sal text, iteracoes integer, desafio text)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog
AS $$
BEGIN
  SELECT encode(s.sal, 'hex'), s.iteracoes INTO sal, iteracoes
    FROM zepra.senha_papel s
   WHERE s.papel = p_papel AND s.chave IS NOT NULL;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  desafio := concat_ws(':', p_papel, zepra.sessao_identidade(),
                       encode(zepra_cripto.gen_random_bytes(16), 'hex'));
  PERFORM set_config('zepra.desafio_papel', desafio, false);
  RETURN NEXT;
END
$$;

-- Whether p_prova proves the password of role p_papel for the challenge
-- this session was given: true or false (also without a challenge, or with
-- one of another session), null when the role has no key to prove. The
-- challenge is spent by the check.
CREATE FUNCTION zepra.prova_papel_confere(p_papel text, p_prova text) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog
AS $$
DECLARE
  v_chave bytea;
  v_desafio text := nullif(current_setting('zepra.desafio_papel', true), '');
BEGIN
  PERFORM set_config('zepra.desafio_papel', '', false);
  SELECT s.chave INTO v_chave FROM zepra.senha_papel s WHERE s.papel = p_papel;
  IF v_chave IS NULL THEN
    RETURN NULL;
  END IF;
  IF v_desafio IS NULL
     OR left(v_desafio, length(p_papel) + 1) <> p_papel || ':'
     OR split_part(substr(v_desafio, length(p_papel) + 2), ':', 1) || ':'
        || split_part(substr(v_desafio, length(p_papel) + 2), ':', 2) <> zepra.sessao_identidade() THEN
    RETURN false;
  END IF;
  RETURN coalesce(lower(p_prova) = encode(zepra_cripto.hmac(convert_to(v_desafio, 'UTF8'), v_chave, 'sha256'), 'hex'),
                  false);
END
$$;

-- Enables role zepra_user for the session when p_prova proves its password
-- (see above); otherwise raises invalid_password (28P01) and leaves the role
-- as it was.
CREATE PROCEDURE zepra.set_role_zepra_user(p_prova text)
LANGUAGE plpgsql
AS $$
DECLARE
  v_confere boolean := zepra.prova_papel_confere('zepra_user', p_prova);
BEGIN
  CALL zepra.habilita_zepra_user(v_confere);
END
$$;
