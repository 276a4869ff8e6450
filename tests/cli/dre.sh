#!/usr/bin/env bash
# ctb-report dre on the demo database: figures as JSON, the no-data rule,
# and command-line mistakes.
source "$(dirname "$0")/common.sh"

json=$scratch/dre.json
expect_status 0 "$ctb_report" dre --empresa 1 --de 01/03/2026 --ate 31/03/2026 --json "$json"
python3 - "$json" <<'PY'
import json, sys
from decimal import Decimal
d = json.load(open(sys.argv[1]), parse_float=Decimal)
assert d["relatorio"] == "CTB003", d["relatorio"]
assert d["familias"], "no family rows"
assert set(d["lucro_bruto_atualizado"]) >= {"RECEITAS_VENDAS", "LUCRO_BRUTO", "LUCRO_BRUTO_ATUALIZADO"}
# The totals on every family row are those the gross-profit statement took.
first = d["familias"][0]
assert first["RECEITAS_VENDAS"] == d["lucro_bruto_atualizado"]["RECEITAS_VENDAS"]
# Percentages of the expense lines add up to 100.
total = sum(r["PERCENTUAL"] for r in d["despesas"])
assert abs(total - 100) < Decimal("0.000001"), total
# Net profit = updated gross profit + the signed expense total (credits
# minus debits, negative when expenses exceed credits).
expenses = d["despesas"][0]["VALOR_TOTAL"]
lb = d["lucro_bruto_atualizado"]["LUCRO_BRUTO_ATUALIZADO"]
assert d["lucro_liquido"]["LUCRO_LIQUIDO"] == lb + expenses, (d["lucro_liquido"], lb, expenses)
PY
grep -q '"VALOR_TOTAL":[0-9-]' "$json" || fail "numbers are not written as JSON numbers"

# No movements in the period: the message, status 3, nothing written.
rm -f "$json"
expect_status 3 "$ctb_report" dre --empresa 1 --de 01/01/2000 --ate 31/01/2000 --json "$json"
grep -q . "$scratch/err" || fail "no message for an empty period"
[ ! -e "$json" ] || fail "a file was written for an empty period"

# Mistakes on the command line are status 2 and say what is wrong.
expect_status 2 "$ctb_report" dre --empresa 1 --de 31/02/2026 --ate 31/03/2026
grep -q -- "--de" "$scratch/err" || fail "the bad date is not named"
expect_status 2 "$ctb_report" dre --de 01/03/2026 --ate 31/03/2026
expect_status 2 "$ctb_report" dre --empresa 1 --de 01/03/2026 --ate 31/03/2026 --bogus
expect_status 2 "$ctb_report" nothing

echo "dre: all checks passed"
