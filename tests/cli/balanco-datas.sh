#!/usr/bin/env bash
# ctb-report balanco with several base dates side by side, on the demo
# database: each date's column equals the single report's JSON at that date
# to the cent, lines matched by what they print (a line missing at a date is
# blank), the variation worked out here again; the dates accepted at both
# ends and those refused; the PDF and the workbook; and the batch of one
# side-by-side report per company (--lado-a-lado) beside the batch of one
# report per date, which stays as it was.
source "$(dirname "$0")/common.sh"

dates=(31/01/2026 28/02/2026 31/03/2026)
view=$scratch/datas.json
# Given out of order: the columns come in ascending order.
expect_status 0 "$ctb_report" balanco --empresa 1 --datas "${dates[2]},${dates[0]},${dates[1]}" \
  --json "$view" --pdf "$scratch/datas.pdf" --xlsx "$scratch/datas.xlsx" --csv "$scratch/datas.csv"
for d in "${dates[@]}"; do
  expect_status 0 "$ctb_report" balanco --empresa 1 --data-base "$d" --json "$scratch/single-${d//\//-}.json"
done

python3 - "$view" "$scratch"/single-31-01-2026.json "$scratch"/single-28-02-2026.json "$scratch"/single-31-03-2026.json <<'PY'
import json, sys
from collections import Counter
from decimal import Decimal, ROUND_HALF_UP
load = lambda path: json.load(open(path), parse_float=Decimal, parse_int=Decimal)
view = load(sys.argv[1])
singles = [load(p) for p in sys.argv[2:]]
assert view["datas"] == ["2026-01-31", "2026-02-28", "2026-03-31"], view["datas"]
n = len(singles)

def text(v):
    return "" if v is None else str(v)

def code(v):
    return None if v is None else Decimal(v)

# A line is what it prints (group, subgroup code, subgroup, first detail),
# numbered among the lines of its date that print alike.
def printed(r):
    return (code(r["CODIGO_GRUPO"]), text(r["DESCRICAO_GRUPO"]), code(r["CODIGO_SUBGRUPO"]),
            text(r["DESCRICAO_SUBGRUPO"]), text(r["DETALHES_1"]))

expected = {}
for i, single in enumerate(singles):
    seen = Counter()
    for r in single["linhas"]:
        key = printed(r) + (seen[printed(r)],)
        seen[printed(r)] += 1
        expected.setdefault(key, [None] * n)[i] = r["SALDO"]

got = {}
seen = Counter()
for line in view["linhas"]:
    key = printed(line) + (seen[printed(line)],)
    seen[printed(line)] += 1
    got[key] = line
assert set(got) == set(expected), ("lines", set(got) ^ set(expected))

def variation(before, after):
    if before is None and after is None:
        return None, None
    value = (after or Decimal(0)) - (before or Decimal(0))
    if before is None or before == 0:
        return value, None
    return value, (value * 100 / abs(before)).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)

partial = 0
for key, amounts in expected.items():
    line = got[key]
    assert line["SALDOS"] == amounts, (key, line["SALDOS"], amounts)
    value, percent = variation(amounts[-2], amounts[-1])
    assert line["VARIACAO"] == value and line["VARIACAO_PERCENTUAL"] == percent, (key, line, value, percent)
    partial += any(a is None for a in amounts) and any(a is not None for a in amounts)
assert partial >= 2, "no line present at one date and absent at another"

# The groups' and grand groups' totals and the result, against each single
# report (a group with no line at a date has no total there).
for i, single in enumerate(singles):
    for group in view["grupos"]:
        amounts = [r["SALDO"] for r in single["linhas"] if r["CODIGO_GRUPO"] == group["CODIGO"]]
        total = sum((a for a in amounts if a is not None), Decimal(0)) if amounts else None
        assert group["SALDOS"][i] == total, (group["DESCRICAO"], i, group["SALDOS"][i], total)
    for grand in view["grandes_grupos"]:
        total = sum((r["SALDO"] for r in single["linhas"]
                     if r["CODIGO_GRANDE_GRUPO"] == grand["CODIGO"] and r["SALDO"] is not None), Decimal(0))
        assert grand["SALDOS"][i] == total, (grand["DESCRICAO"], i, grand["SALDOS"][i], total)
    assert view["resultado"]["SALDOS"][i] == single["resultado"], (i, view["resultado"], single["resultado"])
PY

# The PDF: the dates as column headings, the variation, the result line.
pdftotext -layout "$scratch/datas.pdf" "$scratch/datas.txt"
for expected in "Balanço Patrimonial - Datas Lado a Lado" "Data Base: 31/01/2026, 28/02/2026 e 31/03/2026" \
                "31/01/2026" "Variação" "TOTAL ATIVO" "TOTAL PASSIVO" "RESULTADO DO BALANÇO"; do
  grep -qF "$expected" "$scratch/datas.txt" || fail "the PDF lacks '$expected'"
done
# The last page charts ATIVO and PASSIVO by group at each date: a page of
# its own, with the title, the dates and every group in the legend.
pages=$(pdfinfo "$scratch/datas.pdf" | awk '/^Pages:/ {print $2}')
pdftotext -layout -f "$pages" -l "$pages" "$scratch/datas.pdf" "$scratch/chart.txt"
python3 - "$view" "$scratch/chart.txt" "$scratch/datas.txt" <<'PY'
import json, sys
view = json.load(open(sys.argv[1]))
chart = open(sys.argv[2], encoding="utf-8").read()
whole = open(sys.argv[3], encoding="utf-8").read()
assert "ATIVO e PASSIVO por grupo" in chart, chart
assert "RESULTADO DO BALANÇO" not in chart, "the chart page is not a page of its own"
assert "RESULTADO DO BALANÇO" in whole
for date in ("31/01/2026", "28/02/2026", "31/03/2026"):
    assert date in chart, date
for group in view["grupos"]:
    assert group["DESCRICAO"] in chart, ("legend", group["DESCRICAO"])
PY
# The workbook: the view's sheet, the structure's, and on it two native
# stacked bar charts, ATIVO's groups and PASSIVO's, over its columns.
python3 - "$scratch/datas.xlsx" "$view" <<'PY'
import json, re, sys, zipfile
book = zipfile.ZipFile(sys.argv[1])
view = json.load(open(sys.argv[2]))
workbook = book.read("xl/workbook.xml").decode()
for sheet in ("Balanço por Data", "Estrutura"):
    assert f'name="{sheet}"' in workbook, (sheet, workbook)
charts = sorted(n for n in book.namelist() if re.fullmatch(r"xl/charts/chart\d+\.xml", n))
assert len(charts) == 2, charts
grand = {g["CODIGO"]: g["DESCRICAO"] for g in view["grandes_grupos"]}
counts = [sum(1 for l in view["grupos"] if any(x["CODIGO_GRUPO"] == l["CODIGO"] and x["CODIGO_GRANDE_GRUPO"] == c
                                                for x in view["linhas"])) for c in sorted(grand)]
for part, count in zip(charts, counts):
    xml = book.read(part).decode()
    assert "<c:barChart>" in xml and '<c:grouping val="stacked"/>' in xml, part
    refs = re.findall(r"<c:val>.*?<c:f>([^<]*)</c:f>", xml, re.S)
    assert len(refs) == count, (part, refs, count)
    assert all("Estrutura" in r for r in refs), refs
PY
# One CSV file, the report's table: the chart's figures are the workbook's.
[ -s "$scratch/datas.csv" ] && [ ! -e "$scratch/datas_estrutura.csv" ] || fail "the CSV file is not the report's table alone"

# The ends of what is accepted: two dates, and six month ends.
expect_status 0 "$ctb_report" balanco --empresa 1 --datas 31/12/2025,31/03/2026 --json "$scratch/two.json"
expect_status 0 "$ctb_report" balanco --empresa 1 --fins-de-mes 10/2025-03/2026 --json "$scratch/six.json"
python3 - "$scratch/two.json" "$scratch/six.json" <<'PY'
import json, sys
assert json.load(open(sys.argv[1]))["datas"] == ["2025-12-31", "2026-03-31"]
assert json.load(open(sys.argv[2]))["datas"] == ["2025-10-31", "2025-11-30", "2025-12-31",
                                                 "2026-01-31", "2026-02-28", "2026-03-31"]
PY

# Refusals: a usage mistake (exit 2) naming what is wrong, nothing written.
# The first line of the message names what is wrong (every word of the
# second field is in it).
refusals=(
  "1 date|2 6 1|--datas 31/03/2026"
  "7 dates|2 6 7|--datas 30/09/2025,31/10/2025,30/11/2025,31/12/2025,31/01/2026,28/02/2026,31/03/2026"
  "7 month ends|2 6 7|--fins-de-mes 09/2025-03/2026"
  "a date repeated|31/01/2026|--datas 31/01/2026,28/02/2026,31/01/2026"
  "a date that is not one|31/02/2026|--datas 31/01/2026,31/02/2026"
  "a date and --data-base|--data-base --datas|--data-base 31/01/2026 --datas 31/01/2026,28/02/2026"
)
for case in "${refusals[@]}"; do
  IFS='|' read -r name named options <<<"$case"
  # shellcheck disable=SC2086
  expect_status 2 "$ctb_report" balanco --empresa 1 $options --json "$scratch/refused.json"
  for word in $named; do
    head -n 1 "$scratch/err" | grep -qF -- "$word" || fail "$name: the message does not name '$word'"
  done
  [ ! -e "$scratch/refused.json" ] || fail "$name: a file was written"
done

# The batch of side-by-side reports: one per company, on one snapshot, each
# equal to the single run of the view; without --lado-a-lado the same dates
# are one report per date, as before.
expect_status 0 "$ctb_report" balanco --empresa 1,2 --datas 28/02/2026,31/01/2026 --lado-a-lado \
  --saida "$scratch/lado" --json --pdf --xlsx
for c in 1 2; do
  file=$scratch/lado/CTB004_${c}_datas_2026-01-31_a_2026-02-28
  for f in json pdf xlsx; do [ -s "$file.$f" ] || fail "batch: $file.$f missing"; done
  expect_status 0 "$ctb_report" balanco --empresa "$c" --datas 31/01/2026,28/02/2026 --json "$scratch/one.json"
  same_figures "$file.json" "$scratch/one.json" || fail "batch: company $c differs from its single run"
done
python3 - "$scratch"/lado/*.json <<'PY'
import json, sys
moments = {json.load(open(p))["momento"] for p in sys.argv[1:]}
assert len(moments) == 1, moments
PY
expect_status 0 "$ctb_report" balanco --empresa 1 --datas 28/02/2026,31/01/2026 --saida "$scratch/each" --json
ls "$scratch/each" | grep -q "2026-01-31.json" && ls "$scratch/each" | grep -q "2026-02-28.json" ||
  fail "the batch of one report per date changed"
expect_status 2 "$ctb_report" balanco --empresa 1 --datas 31/01/2026 --lado-a-lado --saida "$scratch/one-date" --json

echo "balanco --datas: all checks passed"
