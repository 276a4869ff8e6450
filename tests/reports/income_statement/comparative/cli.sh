#!/usr/bin/env bash
# ctb-report dre --comparativo on the demo database: the JSON's total equals
# the single statement over the range, the workbook and the PDF are written,
# and a bad range is a usage error that writes nothing.
source "${ZEPRA_SOURCE_DIR:?}/tests/cli/common.sh"
# The printed comparison in the language its captions are written in.
sed -i 's/^language=en$/language=pt/' "$settings"

expect_status 0 "$ctb_report" dre --comparativo --empresa 2 --meses 01/2026-03/2026 \
  --json "$scratch/c.json" --xlsx "$scratch/c.xlsx" --pdf "$scratch/c.pdf" --csv "$scratch/c.csv"
expect_status 0 "$ctb_report" dre --empresa 2 --de 01/01/2026 --ate 31/03/2026 --json "$scratch/d.json"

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

# The CSV file holds the JSON's figures, each month's value and share and the
# total's, digit for digit with a decimal comma.
python3 - "$scratch/c.json" "$scratch/c.csv" <<'PY'
import csv, json, sys
from decimal import Decimal
c = json.load(open(sys.argv[1]), parse_float=Decimal)
rows = list(csv.reader(open(sys.argv[2], encoding="utf-8-sig"), delimiter=";"))  # the figures' table
by_caption = {r[0]: r for r in rows if len(r) > 2}
text = lambda v: "" if v is None else str(v).replace(".", ",")
for line in c["linhas"]:
    row = by_caption[line["linha"]]
    assert row[1] == line["sinal"], (row, line["sinal"])
    expected = []
    for figure in line["meses"] + [line["total"]]:
        expected += [text(figure["valor"]), text(figure["av"])]
    assert row[2:] == expected, (line["campo"], row[2:], expected)
PY
[ -s "$scratch/c.xlsx" ] || fail "no workbook"
# The chart's figures: net revenue, gross profit and net profit by month,
# as the JSON has them, on the workbook's sheet of their own under its native
# chart (bars, and the net profit as a line); no CSV file of their own.
[ ! -e "$scratch/c_grafico.csv" ] || fail "the chart's figures were written as a CSV file"
python3 - "$scratch/c.json" "$scratch/c.xlsx" <<'PY'
import json, re, sys, zipfile
from decimal import Decimal
c = json.load(open(sys.argv[1]), parse_float=Decimal)
lines = {l["campo"]: l for l in c["linhas"]}
book = zipfile.ZipFile(sys.argv[2])
strings = [re.sub(r"<[^>]+>", "", si) for si in re.findall(r"<si>(.*?)</si>", book.read("xl/sharedStrings.xml").decode(), re.S)]
def cells(sheet):  # row number -> the row's cells, texts and numbers as written
    rows = {}
    for attributes, value in re.findall(r'<c ([^>/]*)>(?:<f>[^<]*</f>)?<v>([^<]*)</v>', book.read(sheet).decode()):
        row = int(re.search(r'r="[A-Z]+(\d+)"', attributes).group(1))
        text = ' t="s"' in attributes
        rows.setdefault(row, []).append(strings[int(value)] if text else Decimal(value))
    return [rows[r] for r in sorted(rows)]
sheets = sorted(n for n in book.namelist() if re.match(r"xl/worksheets/sheet\d+\.xml$", n))
rows = next(r for r in map(cells, sheets) if ["Mês", "Receita líquida", "Lucro bruto", "Lucro líquido"] in r)
body = rows[rows.index(["Mês", "Receita líquida", "Lucro bruto", "Lucro líquido"]) + 1:]
assert [r[0] for r in body] == ["jan/2026", "fev/2026", "mar/2026"], body
for m, row in enumerate(body):
    expected = [lines[f]["meses"][m]["valor"] for f in ("RECEITA_LIQUIDA", "LUCRO_BRUTO", "LUCRO_LIQUIDO")]
    cents = lambda values: [v.quantize(Decimal("0.01")) for v in values]
    assert cents(row[1:]) == cents(expected), (row, expected)
charts = sorted(n for n in book.namelist() if re.match(r"xl/charts/chart\d+\.xml$", n))
assert charts, book.namelist()
xml = "".join(book.read(n).decode() for n in charts)
assert "<c:barChart>" in xml and "<c:lineChart>" in xml, "bars and a line"
refs = re.findall(r"<c:f>([^<]*)</c:f>", xml)
assert any("Gr" in r and "$B$" in r for r in refs) and any("$D$" in r for r in refs), refs
PY
pdftotext -layout "$scratch/c.pdf" "$scratch/c.txt"
[ "$(pdfinfo "$scratch/c.pdf" | sed -n 's/^Pages: *//p')" -ge 2 ] || fail "no chart page"
pdftotext -f 2 -l 2 -layout "$scratch/c.pdf" "$scratch/chart.txt"
grep -q "Receita líquida, lucro bruto e lucro líquido por mês" "$scratch/chart.txt" || fail "no chart on the last page"
grep -q "jan/2026 .*fev/2026 .*mar/2026" "$scratch/chart.txt" || fail "the chart's months missing"
grep -q "Comparativo Mensal" "$scratch/c.txt" || fail "title missing from the PDF"
grep -q "jan/2026 .*fev/2026 .*mar/2026 .*Total" "$scratch/c.txt" || fail "month headings missing"
grep -q "01/01/2026 a 31/03/2026" "$scratch/c.txt" || fail "range missing from the header"

# --ah: each month's change over the previous month's absolute value, in
# percent to the cent, worked out here; none for the first month, for an
# empty or zero previous month, for the percentage line and for the total.
expect_status 0 "$ctb_report" dre --comparativo --empresa 1 --meses 03/2026-06/2026 --ah --json "$scratch/ah.json"
python3 - "$scratch/ah.json" <<'PY'
import json, sys
from decimal import Decimal, ROUND_HALF_UP
c = json.load(open(sys.argv[1]), parse_float=Decimal, parse_int=Decimal)
seen = 0
for line in c["linhas"]:
    months = line["meses"]
    assert "ah" not in line["total"], line["total"]
    assert months[0]["ah"] is None, (line["campo"], months[0])
    for prev, cur in zip(months, months[1:]):
        p, v = prev["valor"], cur["valor"]
        if line["campo"] == "PERC_SOBRE_FATURAMENTO" or p is None or v is None or p == 0:
            assert cur["ah"] is None, (line["campo"], prev, cur)
            continue
        expected = ((v - p) * 100 / abs(p)).quantize(Decimal("0.01"), ROUND_HALF_UP)
        assert cur["ah"] == expected, (line["campo"], p, v, cur["ah"], expected)
        seen += 1
assert seen > 20, seen
PY

for bad in 01/2026-01/2026 01/2026-01/2027 13/2025-02/2026 junk; do
  expect_status 2 "$ctb_report" dre --comparativo --empresa 2 --meses "$bad" --json "$scratch/bad.json"
  [ ! -e "$scratch/bad.json" ] || fail "--meses $bad wrote a file"
done
expect_status 2 "$ctb_report" dre --comparativo --empresa 2
echo OK
