-- One digest of every row of every table of the ERP schemas, independent
-- of storage order: each table's rows sorted by their text.
\set ON_ERROR_STOP on
\pset tuples_only on
\pset format unaligned
CREATE TEMPORARY TABLE resumo (tabela text, digest text);
DO $$
DECLARE
  t regclass;
BEGIN
  FOR t IN SELECT c.oid::regclass FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
            WHERE c.relkind = 'r' AND n.nspname LIKE 'zepra%' ORDER BY 1::text
  LOOP
    EXECUTE format('INSERT INTO resumo SELECT %L, md5(coalesce(string_agg(x::text, E''\n'' ORDER BY x::text), '''')) FROM %s x', t, t);
  END LOOP;
END
$$;
SELECT md5(string_agg(tabela || ' ' || digest, E'\n' ORDER BY tabela)) FROM resumo;
