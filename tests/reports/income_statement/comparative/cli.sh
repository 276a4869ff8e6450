#!/usr/bin/env bash
# ctb-report dre --comparativo on the demo database: the JSON's total equals
# the single statement over the range, the workbook and the PDF are written,
# and a bad range is a usage error that writes nothing.
set -euo pipefail
ctb_report=${1:?path of ctb-report}
settings=${ZEPRA_SOURCE_DIR:?}/var/zepra/zepra.ini
source "$ZEPRA_SOURCE_DIR/tests/support/skip.sh"
[ -f "$settings" ] || skip "no installation settings at $settings (run scripts/test)"
export ZEPRA_SETTINGS=$settings
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
status_of() { set +e; "$@" >"$scratch/out" 2>"$scratch/err"; echo $?; set -e; }

s=$(status_of "$ctb_report" dre --comparativo --empresa 2 --meses 01/2026-03/2026 \
      --json "$scratch/c.json" --xlsx "$scratch/c.xlsx" --pdf "$scratch/c.pdf")
[ "$s" -eq 0 ] || { cat "$scratch/err" >&2; fail "comparativo exit $s"; }
s=$(status_of "$ctb_report" dre --empresa 2 --de 01/01/2026 --ate 31/03/2026 --json "$scratch/d.json")
[ "$s" -eq 0 ] || { cat "$scratch/err" >&2; fail "dre exit $s"; }

python3 - "$scratch/c.json" "$scratch/d.json" <<'PY'
import json, sys
from decimal import Decimal, getcontext
getcontext().prec = 80  # the server writes up to 38 significant digits
c = json.load(open(sys.argv[1]), parse_float=Decimal)
d = json.load(open(sys.argv[2]), parse_float=Decimal)
assert [m["mes"] for m in c["meses"]] == ["2026-01", "2026-02", "2026-03"], c["meses"]
lines = {l["campo"]: l for l in c["linhas"]}
single = d["lucro_bruto_atualizado"]
for field in ("RECEITAS_VENDAS", "ESTOQUE_INICIAL", "ESTOQUE_FINAL", "CMV", "LUCRO_BRUTO_ATUALIZADO"):
    ours = lines[field]["total"]["valor"]
    assert round(ours, 2) == round(single[field], 2), (field, ours, single[field])
assert round(lines["LUCRO_LIQUIDO"]["total"]["valor"], 2) == round(d["lucro_liquido"]["LUCRO_LIQUIDO"], 2)
# The months' sales add up to the total exactly.
assert sum(m["valor"] for m in lines["RECEITAS_VENDAS"]["meses"]) == lines["RECEITAS_VENDAS"]["total"]["valor"]
PY

[ -s "$scratch/c.xlsx" ] || fail "no workbook"
pdftotext -layout "$scratch/c.pdf" "$scratch/c.txt"
grep -q "Comparativo Mensal" "$scratch/c.txt" || fail "title missing from the PDF"
grep -q "jan/2026 .*fev/2026 .*mar/2026 .*Total" "$scratch/c.txt" || fail "month headings missing"
grep -q "01/01/2026 a 31/03/2026" "$scratch/c.txt" || fail "range missing from the header"

for bad in 01/2026-01/2026 01/2026-01/2027 13/2025-02/2026 junk; do
  s=$(status_of "$ctb_report" dre --comparativo --empresa 2 --meses "$bad" --json "$scratch/bad.json")
  [ "$s" -eq 2 ] || fail "--meses $bad: exit $s, expected 2"
  [ ! -e "$scratch/bad.json" ] || fail "--meses $bad wrote a file"
done
s=$(status_of "$ctb_report" dre --comparativo --empresa 2)
[ "$s" -eq 2 ] || fail "missing --meses: exit $s, expected 2"
echo OK
