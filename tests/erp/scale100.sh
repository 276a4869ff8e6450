#!/usr/bin/env bash
# The stand-in at a large scale (not part of ctest: it takes minutes).
#
#   tests/erp/scale100.sh [SCALE] [--keep]
#
# Loads a database at SCALE (default 100: about a million titles and
# movements), reports how long the load took and the table sizes, and checks
# that one-company queries on the title tables of the kind the reports run
# use an index, not a sequential scan of the whole table. --keep leaves the
# database (zepra_scale<SCALE>) for benchmarks.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=${ZEPRA_SOURCE_DIR:-$(cd "$here/../.." && pwd)}
. "$here/lib.sh"

scale=100 keep=0
for arg in "$@"; do
  case "$arg" in
    --keep) keep=1 ;;
    *) scale=$arg ;;
  esac
done
db=zepra_scale$scale
[ $keep -eq 1 ] || trap 'erp_drop_db "$db"' EXIT

start=$SECONDS
"$root/scripts/erp-db" "$db" --scale "$scale"
echo "load at scale $scale: $((SECONDS - start)) s"
psql -X -q -d "$db" -c "
  SELECT n.nspname || '.' || c.relname AS tabela, c.reltuples::bigint AS linhas
    FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
   WHERE c.relkind = 'r' AND n.nspname LIKE 'zepra%' AND c.reltuples > 10000 ORDER BY 2 DESC"

# Bound parameters, as the library sends them; generic plans forced, since
# those are what a parameterised statement ends up with.
plans=$(psql -X -q -At -v ON_ERROR_STOP=1 -d "$db" <<'SQL'
SET plan_cache_mode = force_generic_plan;
PREPARE vendas(numeric, date, date) AS
  SELECT sum(t.valor) FROM zepra_fin.titulo_receber t
   WHERE t.origem = 'F' AND t.data_emissao BETWEEN $2 AND $3 AND t.codigo_empresa = $1;
PREPARE receber_aberto(numeric, date) AS
  SELECT count(*) FROM zepra_fin.titulo_receber t
   WHERE t.origem = 'F' AND t.codigo_empresa = $1
     AND ((t.data_baixa IS NULL) OR (t.data_baixa > $2)) AND t.data_emissao <= $2;
PREPARE pagar_aberto(numeric, date) AS
  SELECT count(*) FROM zepra_fin.titulo_pagar t
   WHERE t.origem = 'M' AND t.codigo_empresa = $1
     AND (t.data_baixa > $2 OR t.data_baixa IS NULL) AND t.data_emissao <= $2;
PREPARE recebimentos(numeric, date, date) AS
  SELECT sum(r.acrescimo1 + r.acrescimo2) FROM zepra_fin.titulo_receber t
    JOIN zepra_fin.recebimento_titulo r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
   WHERE t.codigo_empresa = $1 AND r.data BETWEEN $2 AND $3;
EXPLAIN EXECUTE vendas(1, '2026-03-01', '2026-03-31');
EXPLAIN EXECUTE receber_aberto(1, '2026-03-31');
EXPLAIN EXECUTE pagar_aberto(1, '2026-03-31');
EXPLAIN EXECUTE recebimentos(1, '2026-03-01', '2026-03-31');
SQL
)
echo "$plans"
if grep -E 'Seq Scan on (titulo_receber|titulo_pagar|recebimento_titulo)' <<<"$plans"; then
  fail "a one-company query scans a whole title table"
fi
echo "PASS scale $scale: the title tables are reached through indexes"
