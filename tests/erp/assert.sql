-- Shared by the function tests (included with \ir): the table of cases,
-- filled by the test with what a call gave and what it should give, is
-- checked at once; every case that differs is listed.
\set ON_ERROR_STOP on
DO $$
DECLARE
  erros text;
BEGIN
  SELECT string_agg(format('%s: got %s, expected %s', nome, coalesce(obtido::text, 'null'), coalesce(esperado::text, 'null')),
                    E'\n  ' ORDER BY nome)
    INTO erros
    FROM caso WHERE obtido IS DISTINCT FROM esperado;
  IF erros IS NOT NULL THEN
    RAISE EXCEPTION E'cases that fail:\n  %', erros;
  END IF;
  IF NOT EXISTS (SELECT FROM caso) THEN
    RAISE EXCEPTION 'no case was run';
  END IF;
END
$$;
