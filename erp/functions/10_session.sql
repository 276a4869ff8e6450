-- Session state: the session's identity, national-language settings, the
-- current company and the user's permission on a company.

-- Identifies the current database session for as long as it lives: the
-- backend's process id together with its start time, so that a process id
-- reused by a later session never names the rows of an earlier one. Runs as
-- the owner because pg_stat_activity hides the start time of a session from
-- a role that is not its user (as after SET ROLE).
CREATE FUNCTION zepra.sessao_atual() RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog
AS $$
  SELECT a.pid::text || '@' || to_char(a.backend_start AT TIME ZONE 'UTC', 'YYYYMMDDHH24MISSUS')
    FROM pg_stat_activity a
   WHERE a.pid = pg_backend_pid()
$$;

-- The current session's hand-over rows, as if zepra.zepra_session were a
-- session-private temporary table: rows written through the view are tagged
-- with the writing session, and only that session sees or deletes them.
ALTER TABLE zepra.zepra_session_linha ALTER COLUMN sessao SET DEFAULT zepra.sessao_atual();
CREATE VIEW zepra.zepra_session AS
  SELECT name, c_value, n_value
    FROM zepra.zepra_session_linha
   WHERE sessao = zepra.sessao_atual();

-- The session settings the ERP expects: dates typed as day/month/year are
-- read as such, while dates still come back in ISO form, which is what the
-- client library parses.
CREATE PROCEDURE zepra.set_nls_parameters()
LANGUAGE plpgsql
AS $$
BEGIN
  PERFORM pg_catalog.set_config('datestyle', 'ISO, DMY', false);
END
$$;

-- Makes p_empresa the session's current company: a setting of this session
-- only, kept until the session ends or the company changes again. A null
-- clears it.
CREATE PROCEDURE zepra.pkg_zepra_set_empresa(p_empresa numeric)
LANGUAGE plpgsql
AS $$
BEGIN
  PERFORM pg_catalog.set_config('zepra.empresa', coalesce(p_empresa::text, ''), false);
END
$$;

-- The session's current company code (numeric), or null when the session
-- has none.
CREATE FUNCTION zepra.pkg_zepra_get_empresa() RETURNS numeric
LANGUAGE sql STABLE
AS $$
  SELECT nullif(pg_catalog.current_setting('zepra.empresa', true), '')::numeric
$$;

-- 1 when the session's user may see company p_empresa, else 0 (also for a
-- null company). The user is session_user, which SET ROLE leaves unchanged,
-- so enabling the ERP role does not change what the user may see. Runs as
-- the owner so that it answers the same whatever role is active; it only
-- reveals the caller's own permissions.
CREATE FUNCTION zepra.permissao_empresa(p_empresa numeric) RETURNS integer
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog
AS $$
  SELECT CASE WHEN EXISTS (SELECT FROM zepra.usuario_empresa u
                            WHERE u.usuario = session_user::text
                              AND u.codigo_empresa = p_empresa)
              THEN 1 ELSE 0 END
$$;
