-- Demo data of the ERP stand-in, generated set-wise and deterministically:
-- the same :scale always gives the same rows. Run by scripts/erp-db inside
-- one transaction, after the schema and the functions.
--
-- Volumes grow about linearly with :scale (sales per day, expense titles per
-- month, customers, loans, credits); the catalogues (companies, accounts,
-- materials, warehouses) stay fixed. Activity runs from 2025-07-01 (or
-- :meses months before May 2026) to
-- 2026-04-30, with March 2026 as the demo month (see erp/README.md).

\if :{?scale}
\else
  \set scale 1
\endif

-- :meses months of activity, ending on 30/04/2026 (default 10: from
-- 01/07/2025). Every month has the same volume, so a longer history has the
-- same months as the default one with older ones before them.
\if :{?meses}
\else
  \set meses 10
\endif
SELECT (date '2026-05-01' - make_interval(months => :meses))::date AS inicio \gset

-- Foreign keys are checked once, set-wise, at the end (90_checks.sql):
-- row-by-row checks would dominate the load at large scales.
SET session_replication_role = replica;

-- A reproducible number in [0, 1) for key k and salt s: PostgreSQL's own
-- 64-bit hash, which is stable across platforms and releases.
CREATE FUNCTION pg_temp.rnd(k numeric, s integer) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT ((hashint8extended(k::bigint, s) & 9223372036854775807) % 1000003)::numeric / 1000003 $$;

-- A reproducible whole number from lo to hi for key k and salt s.
CREATE FUNCTION pg_temp.rint(k numeric, s integer, lo integer, hi integer) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT lo + floor(pg_temp.rnd(k, s) * (hi - lo + 1))::integer $$;

-- The first banking day on or after d (weekends and the national holidays
-- of the demo period roll forward).
CREATE FUNCTION pg_temp.dia_util(d date) RETURNS date
LANGUAGE sql IMMUTABLE
AS $$
  SELECT min(x)::date FROM generate_series(d, d + 10, interval '1 day') x
   WHERE extract(isodow FROM x) < 6
     AND x::date NOT IN ('2025-09-07', '2025-10-12', '2025-11-02', '2025-11-15', '2025-11-20',
                         '2025-12-25', '2026-01-01', '2026-02-16', '2026-02-17', '2026-04-03',
                         '2026-04-21', '2026-05-01')
$$;

-- The first day of month m of the activity (0 = the first month; July 2025
-- by default).
-- (psql leaves a dollar-quoted body alone, so the start date goes in by format.)
SELECT format('CREATE FUNCTION pg_temp.mes(m integer) RETURNS date LANGUAGE sql IMMUTABLE AS %L',
              format('SELECT (date %L + make_interval(months => m))::date', :'inicio')) \gexec

-- The demo calendar: every day of the activity with its month number
-- (0 = the first month) and whether it is a banking day.
CREATE TEMPORARY TABLE dia AS
SELECT d::date AS data,
       (extract(year FROM d) - extract(year FROM date :'inicio')) * 12
         + extract(month FROM d) - extract(month FROM date :'inicio') AS mes,
       pg_temp.dia_util(d::date) = d::date AS util
  FROM generate_series(date :'inicio', date '2026-04-30', interval '1 day') d;

-- The last day that has any activity: nothing is dated after it.
\set fim '''2026-04-30'''

\ir 10_catalogues.sql
\ir 20_sales.sql
\ir 30_purchases.sql
\ir 35_titles.sql
\ir 40_receipts.sql
\ir 50_payments.sql
\ir 60_bank.sql
\ir 70_stock.sql

SET session_replication_role = origin;
\ir 90_checks.sql
