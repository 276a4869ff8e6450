#!/usr/bin/env bash
# ctb-report --xlsx and --csv on the demo database: each workbook, opened by
# a spreadsheet that recalculates its formulas, shows the figures the JSON of
# the same run holds and the totals the PDF prints; the CSV files carry the
# exact values with Brazilian separators.
source "$(dirname "$0")/common.sh"

command -v soffice >/dev/null || command -v libreoffice >/dev/null ||
  skip "LibreOffice is not installed (scripts/deps installs it)"

dre=(dre --empresa 1 --de 01/03/2026 --ate 31/03/2026 --objeto-custo)
expect_status 0 "$ctb_report" "${dre[@]}" --json "$scratch/dre.json" --pdf "$scratch/dre.pdf" \
  --xlsx "$scratch/dre.xlsx" --csv "$scratch/dre.csv"
for f in dre.xlsx dre_demonstrativo.csv dre_familias.csv dre_despesas.csv; do
  [ -s "$scratch/$f" ] || fail "$f was not written"
done
mkdir -p "$scratch/dre-sheets"
sheets "$scratch/dre.xlsx" "$scratch/dre-sheets"
pdftotext -layout "$scratch/dre.pdf" "$scratch/dre.txt"

python3 "$(dirname "$0")/dre_workbook_check.py" "$scratch/dre.json" "$scratch/dre-sheets/dre" \
  "$scratch/dre.txt" "$scratch/dre_despesas.csv"

json=$scratch/balanco.json
expect_status 0 "$ctb_report" balanco --empresa 1 --data-base 31/03/2026 --json "$json" \
  --pdf "$scratch/balanco.pdf" --xlsx "$scratch/balanco.xlsx" --csv "$scratch/balanco.csv"
mkdir -p "$scratch/balanco-sheets"
sheets "$scratch/balanco.xlsx" "$scratch/balanco-sheets"
pdftotext -layout "$scratch/balanco.pdf" "$scratch/balanco.txt"
python3 - "$scratch" <<'PY'
import csv, json, sys
from decimal import Decimal, ROUND_HALF_UP
out = sys.argv[1]
d = json.load(open(f"{out}/balanco.json"), parse_float=Decimal, parse_int=Decimal)
pdf = open(f"{out}/balanco.txt", encoding="utf-8").read()
rows = list(csv.reader(open(f"{out}/balanco-sheets/balanco-Balanço.csv", encoding="utf-8"), delimiter="\t"))

def money(x, brazil=False):
    c = abs(x).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)
    s = f"{c:,.2f}"
    if brazil:
        s = s.replace(",", "_").replace(".", ",").replace("_", ".")
    return f"({s})" if x < 0 and c else s

result = [r for r in rows if r and r[0] == "RESULTADO DO BALANÇO"][0][5]
assert result == money(d["resultado"]), (result, d["resultado"])
assert money(d["resultado"], True) in pdf
for grand in ("ATIVO", "PASSIVO"):
    s = sum((r["SALDO"] for r in d["linhas"] if r["DESCRICAO_GRANDE_GRUPO"] == grand and r["SALDO"] is not None), Decimal(0))
    line = [r for r in rows if r and r[0] == "Total " + grand][0]
    assert line[5] == money(s), (grand, line[5], s)
    assert money(s, True) in pdf, grand
raw = open(f"{out}/balanco.csv", encoding="utf-8-sig").read()
assert raw.startswith('"Balanço Patrimonial (Financeiro)";"CTB004"'), raw[:80]
PY
echo "workbooks and CSV: ok"
