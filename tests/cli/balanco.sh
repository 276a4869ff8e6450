#!/usr/bin/env bash
# ctb-report balanco on the demo database: the statement's rows as JSON with
# the balance's result, and command-line mistakes.
source "$(dirname "$0")/common.sh"

json=$scratch/balanco.json
expect_status 0 "$ctb_report" balanco --empresa 1 --data-base 31/03/2026 --json "$json"
python3 - "$json" <<'PY'
import json, sys
from decimal import Decimal
d = json.load(open(sys.argv[1]), parse_float=Decimal)
assert d["relatorio"] == "CTB004", d["relatorio"]
rows = d["linhas"]
# Rows keyed by the upper-case column names, in the statement's order.
assert list(rows[0])[:4] == ["CODIGO_GRANDE_GRUPO", "DESCRICAO_GRANDE_GRUPO", "CODIGO_GRUPO", "DESCRICAO_GRUPO"], list(rows[0])
keys = [(r["CODIGO_GRUPO"], r["ROWCONTROL_NUM"]) for r in rows]
assert keys == sorted(keys), "rows are not in group order"
# The result is the exact sum of the signed balances.
assert d["resultado"] == sum(r["SALDO_COMPUTADO"] for r in rows if r["SALDO_COMPUTADO"] is not None)
# Both grand groups are present.
assert {r["DESCRICAO_GRANDE_GRUPO"] for r in rows} == {"ATIVO", "PASSIVO"}
PY

expect_status 2 "$ctb_report" balanco --empresa 1 --data-base 2026-03-31
grep -q -- "--data-base" "$scratch/err" || fail "the bad date is not named"
expect_status 2 "$ctb_report" balanco --data-base 31/03/2026
expect_status 2 "$ctb_report" balanco --empresa x --data-base 31/03/2026

echo "balanco: all checks passed"
