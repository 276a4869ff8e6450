#!/usr/bin/env bash
# The report branches as they run against their straightforward form
# (straightforward/, one file per branch, the way the branch reads without
# regard to cost, calling the ERP's routines per row): both must give the
# same rows, as multisets (EXCEPT ALL both ways), for several companies,
# periods and base dates, on generated data with the edge rows of
# edge_rows.sql on top; first with the stand-in's routines, then again with
# those of a second ERP (tests/support/second_erp.sql), where no routine
# coincides with another or with the tables the stand-in reads.
#
#   run.sh            (needs the PG* variables of the project's cluster)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
. "$root/tests/erp/lib.sh"
. "$here/lib.sh"

income=$root/src/reports/income_statement/statements
balance=$root/src/reports/balance_sheet/statements

db=$(erp_test_db_name perf_equivalence)
work=$(mktemp -d)
cleanup() { erp_drop_db "$db"; rm -rf "$work"; }
trap cleanup EXIT

"$root/scripts/erp-db" "$db" --scale 1 >/dev/null
psql -X -q -v ON_ERROR_STOP=1 -d "$db" -f "$here/edge_rows.sql"

# The text of a branch file as a parenthesised query, without its final ";".
branch() { printf '(\n'; sed -e 's/;[[:space:]]*$//' "$1"; printf '\n)'; }

# A branch as its statement reads it: its document rows under "documentos",
# summed by the branch summary of that statement.
summarised() {
  local rows=$1 summary
  summary=$(branch_summary "$root" "$rows")
  printf 'with documentos as (\n'; sed -e 's/;[[:space:]]*$//' "$rows"; printf '\n)\n'
  cat "$summary"
}

# One comparison: name, tuned file, straightforward file. Prints a row
#   branch|case|rows only in the tuned form|rows only in the other|rows with a value
compare() {
  local name=$1 tuned=$2 plain=$3
  summarised "$tuned" >"$work/$name.sql"
  tuned=$work/$name.sql
  cat <<SQL
select '$name', :'caso',
       (select count(*) from ($(branch "$tuned") except all $(branch "$plain")) x),
       (select count(*) from ($(branch "$plain") except all $(branch "$tuned")) x),
       (select count(*) from $(branch "$plain") x where jsonb_strip_nulls(to_jsonb(x)) <> '{}'::jsonb);
SQL
}

comparisons() { # label
  echo '\pset format unaligned'
  echo '\pset tuples_only on'
  # company, first and last day of the period: the demo month, a period that
  # starts on its last day, the month after, a quarter, the whole history.
  while read -r empresa de ate; do
    echo "\\set caso '$1 $empresa $de..$ate'"
    echo "\\set codigo_empresa 'cast($empresa as numeric)'"
    echo "\\set data_inicial 'cast(''$de'' as date)'"
    echo "\\set data_final 'cast(''$ate'' as date)'"
    for f in "$here"/straightforward/lucro_bruto_*.sql "$here"/straightforward/relatorio_*.sql; do
      compare "$(basename "$f" .sql)" "$income/$(basename "$f")" "$f"
    done
  done <<'CASES'
1 2026-03-01 2026-03-31
1 2026-03-31 2026-03-31
1 2026-04-01 2026-04-30
2 2026-01-01 2026-03-31
3 2026-03-01 2026-03-31
101 2025-07-01 2026-04-30
1 2025-07-01 2026-04-30
CASES
  # company and base date: the demo date, the day before and after it, a
  # month end, before any activity; company 0 takes every company.
  while read -r empresa base; do
    echo "\\set caso '$1 $empresa $base'"
    echo "\\set codigo_empresa 'cast($empresa as numeric)'"
    echo "\\set data_base 'cast(''$base'' as date)'"
    for f in "$here"/straightforward/*.sql; do
      case $(basename "$f") in lucro_bruto_*|relatorio_*) continue ;; esac
      compare "$(basename "$f" .sql)" "$balance/$(basename "$f")" "$f"
    done
  done <<'CASES'
1 2026-03-31
1 2026-03-30
1 2026-04-01
2 2026-02-28
0 2026-03-31
3 2026-03-31
1 2025-06-30
CASES
}

comparisons stand-in >"$work/compare.sql"
psql -X -q -v ON_ERROR_STOP=1 -d "$db" -f "$work/compare.sql" >"$work/result.txt"
psql -X -q -v ON_ERROR_STOP=1 -d "$db" -f "$root/tests/support/second_erp.sql"
comparisons second-erp >"$work/compare.sql"
psql -X -q -v ON_ERROR_STOP=1 -d "$db" -f "$work/compare.sql" >>"$work/result.txt"

status=0
while IFS='|' read -r name caso only_tuned only_plain valued; do
  if [ "$only_tuned" != 0 ] || [ "$only_plain" != 0 ]; then
    echo "FAIL: $name ($caso): $only_tuned row(s) only in the tuned form, $only_plain only in the straightforward one" >&2
    status=1
  fi
done <"$work/result.txt"

# A branch that never gave a value compared nothing.
for name in $(cut -d'|' -f1 "$work/result.txt" | sort -u); do
  awk -F'|' -v n="$name" '$1 == n && $5 > 0 { found = 1 } END { exit !found }' "$work/result.txt" ||
    { echo "FAIL: $name gave no value in any case: the comparison proves nothing" >&2; status=1; }
done

[ $status -eq 0 ] && echo "perf-equivalence: $(wc -l <"$work/result.txt") comparisons, all identical"
exit $status
