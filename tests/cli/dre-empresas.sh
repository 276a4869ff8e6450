#!/usr/bin/env bash
# ctb-report dre --empresas on the demo database: each company's column is
# that company's single report (ctb-report dre --empresa N) line for line,
# the total is their sum worked out here in exact decimals (the percentage
# from the summed lines), for a period that starts and ends inside a month;
# the same figures with --jobs; the batch of months on one snapshot; a company the user may not see is said and
# left out, and fewer than two left is a usage error that writes nothing.
source "$(dirname "$0")/common.sh"

check_period() { # first day, last day
  local de=$1 ate=$2
  expect_status 0 "$ctb_report" dre --empresas --empresa 1,2,101 --de "$de" --ate "$ate" \
    --json "$scratch/e.json" --pdf "$scratch/e.pdf" --xlsx "$scratch/e.xlsx" --csv "$scratch/e.csv"
  for c in 1 2 101; do
    expect_status 0 "$ctb_report" dre --empresa "$c" --de "$de" --ate "$ate" --json "$scratch/d$c.json"
  done
  python3 - "$scratch/e.json" "$scratch/d1.json" "$scratch/d2.json" "$scratch/d101.json" <<'PY'
import json, sys
from decimal import Decimal, ROUND_HALF_UP, getcontext
getcontext().prec = 80  # the server writes up to 38 significant digits
e = json.load(open(sys.argv[1]), parse_float=Decimal, parse_int=Decimal)
singles = [json.load(open(p), parse_float=Decimal, parse_int=Decimal) for p in sys.argv[2:]]
assert [c["empresa"] for c in e["empresas"]] == [1, 2, 101], e["empresas"]

def single_figure(d, field):
    # Where the single report's JSON holds each line of the statement block.
    if field == "VALOR_TOTAL":
        return d["despesas"][0]["VALOR_TOTAL"] if d["despesas"] else None
    if field in ("LUCRO_LIQUIDO", "PERC_SOBRE_FATURAMENTO"):
        return d["lucro_liquido"][field]
    return d["lucro_bruto_atualizado"][field]

cent = Decimal("0.01")
lines = {l["campo"]: l for l in e["linhas"]}
assert len(lines) == 23, sorted(lines)
for field, line in lines.items():
    columns = [c["valor"] for c in line["empresas"]]
    expected = [single_figure(d, field) for d in singles]
    # Every column is its company's single report, digit for digit.
    assert columns == expected, (field, columns, expected)
    if field == "PERC_SOBRE_FATURAMENTO":
        continue
    total = sum((v for v in expected if v is not None), Decimal(0))
    assert line["total"]["valor"].quantize(cent) == total.quantize(cent), (field, line["total"], total)

# The group's percentage from its summed lines, never the sum of the
# companies' percentages.
net = sum(single_figure(d, "LUCRO_LIQUIDO") or 0 for d in singles)
sales = sum(single_figure(d, "RECEITAS_VENDAS") or 0 for d in singles)
perc = lines["PERC_SOBRE_FATURAMENTO"]["total"]["valor"]
if sales:
    assert perc.quantize(cent, ROUND_HALF_UP) == (net * 100 / sales).quantize(cent, ROUND_HALF_UP), (perc, net, sales)
# AV% of a company's net profit over its own net revenue.
for k, d in enumerate(singles):
    av = lines["LUCRO_LIQUIDO"]["empresas"][k]["av"]
    revenue = single_figure(d, "RECEITA_LIQUIDA")
    if revenue:
        assert av == (single_figure(d, "LUCRO_LIQUIDO") * 100 / revenue).quantize(cent, ROUND_HALF_UP), (k, av)
print("companies", sys.argv[1], "ok")
PY
  pdftotext -layout "$scratch/e.pdf" "$scratch/e.txt"
  grep -q "Income Statement - Companies Side by Side" "$scratch/e.txt" || fail "title missing from the PDF"
  grep -q "Company 1 .*Company 2 .*Company 101 .*Total" "$scratch/e.txt" || fail "company headings missing"
  grep -q "$de a $ate" "$scratch/e.txt" || fail "period missing from the header"
  [ -s "$scratch/e.xlsx" ] || fail "no workbook"
  [ -s "$scratch/e.csv" ] || fail "no CSV"
}

check_period 10/01/2026 20/03/2026
check_period 01/07/2025 30/06/2026

# The same figures from workers reading the parent's snapshot.
expect_status 0 "$ctb_report" dre --empresas --empresa 1,2,101 --de 10/01/2026 --ate 20/03/2026 \
  --json "$scratch/one.json"
expect_status 0 "$ctb_report" dre --empresas --empresa 1,2,101 --de 10/01/2026 --ate 20/03/2026 \
  --json "$scratch/jobs.json" --jobs 3
same_figures "$scratch/one.json" "$scratch/jobs.json" || fail "--jobs 3 differs from one session"
# The companies may follow the switch itself.
expect_status 0 "$ctb_report" dre --empresas 1,2,101 --de 10/01/2026 --ate 20/03/2026 --json "$scratch/short.json"
same_figures "$scratch/one.json" "$scratch/short.json" || fail "--empresas 1,2,101 differs from --empresa 1,2,101"
expect_status 2 "$ctb_report" dre --empresas 1,2 --empresa 101 --de 10/01/2026 --ate 20/03/2026 --json "$scratch/twice.json"

# --todas: every company the user may see.
expect_status 0 "$ctb_report" dre --empresas --todas --de 01/01/2026 --ate 31/01/2026 --json "$scratch/all.json"
python3 - "$scratch/all.json" <<'PY'
import json, sys
e = json.load(open(sys.argv[1]))
assert len(e["empresas"]) >= 2 and {1, 2, 101} <= {c["empresa"] for c in e["empresas"]}, e["empresas"]
PY

# A company the user may not see (none has code 999) is named and left out.
expect_status 0 "$ctb_report" dre --empresas --empresa 1,999,2 --de 01/01/2026 --ate 31/01/2026 --json "$scratch/two.json"
grep -q "999" "$scratch/err" || fail "the company left out was not named"
python3 - "$scratch/two.json" <<'PY'
import json, sys
e = json.load(open(sys.argv[1]))
assert [c["empresa"] for c in e["empresas"]] == [1, 2], e["empresas"]
PY
expect_status 2 "$ctb_report" dre --empresas --empresa 1,999 --de 01/01/2026 --ate 31/01/2026 --json "$scratch/bad.json"
grep -q "999" "$scratch/err" || fail "the company left out was not named"
[ ! -e "$scratch/bad.json" ] || fail "a comparison of one company was written"
# The batch: one companies report per month, all read at one moment, each
# the one a single run of that month writes.
expect_status 0 "$ctb_report" dre --empresas --empresa 1,2,101 --meses 01/2026-02/2026 --saida "$scratch/lote" \
  --json --pdf --jobs 2
for month in 01 02; do
  [ -s "$scratch/lote/CTB006_empresas_2026-$month.pdf" ] || fail "no PDF for 2026-$month: $(ls "$scratch/lote")"
  last=$(date -d "2026-$month-01 +1 month -1 day" +%d)
  expect_status 0 "$ctb_report" dre --empresas --empresa 1,2,101 --de "01/$month/2026" --ate "$last/$month/2026" \
    --json "$scratch/m$month.json"
  same_figures "$scratch/lote/CTB006_empresas_2026-$month.json" "$scratch/m$month.json" ||
    fail "the batch's 2026-$month differs from its single run"
done
python3 - "$scratch/lote/CTB006_empresas_2026-01.json" "$scratch/lote/CTB006_empresas_2026-02.json" <<'PY'
import json, sys
a, b = (json.load(open(p)) for p in sys.argv[1:])
assert a["momento"] == b["momento"], (a["momento"], b["momento"])
PY

# Mistakes of the command line.
expect_status 2 "$ctb_report" dre --empresas --empresa 1 --de 01/01/2026 --ate 31/01/2026 --json "$scratch/bad.json"
expect_status 2 "$ctb_report" dre --empresas --empresa 1,2 --todas --de 01/01/2026 --ate 31/01/2026 --json "$scratch/bad.json"
expect_status 2 "$ctb_report" dre --empresas --empresa 1,2 --de 31/01/2026 --ate 01/01/2026 --json "$scratch/bad.json"
[ ! -e "$scratch/bad.json" ] || fail "a refused comparison wrote a file"
echo "companies side by side: ok"
