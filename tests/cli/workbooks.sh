#!/usr/bin/env bash
# ctb-report --xlsx and --csv on the demo database: each workbook, opened by
# a spreadsheet that recalculates its formulas, shows the figures the JSON of
# the same run holds and the totals the PDF prints; the CSV files carry the
# exact values with Brazilian separators.
source "$(dirname "$0")/common.sh"

soffice=$(command -v soffice || command -v libreoffice || true)
[ -n "$soffice" ] || skip "LibreOffice is not installed (scripts/deps installs it)"

# Every sheet of a workbook as tab-separated text, formulas recalculated on
# loading (the profile's setting), cells as shown.
sheets() { # workbook, output folder
  local profile=$scratch/lo-profile
  mkdir -p "$profile/user"
  cp "$ZEPRA_SOURCE_DIR/tests/support/recalculate-on-load.xcu" "$profile/user/registrymodifications.xcu"
  "$soffice" -env:UserInstallation="file://$profile" --headless \
    --convert-to 'csv:Text - txt - csv (StarCalc):9,34,76,1,,0,true,true,true,false,false,-1' \
    --outdir "$2" "$1" >/dev/null 2>&1
}

dre=(dre --empresa 1 --de 01/03/2026 --ate 31/03/2026 --objeto-custo)
expect_status 0 "$ctb_report" "${dre[@]}" --json "$scratch/dre.json" --pdf "$scratch/dre.pdf" \
  --xlsx "$scratch/dre.xlsx" --csv "$scratch/dre.csv"
for f in dre.xlsx dre_demonstrativo.csv dre_familias.csv dre_despesas.csv; do
  [ -s "$scratch/$f" ] || fail "$f was not written"
done
mkdir -p "$scratch/dre-sheets"
sheets "$scratch/dre.xlsx" "$scratch/dre-sheets"
pdftotext -layout "$scratch/dre.pdf" "$scratch/dre.txt"

python3 - "$scratch" <<'PY'
import csv, json, re, sys
from decimal import Decimal, ROUND_HALF_UP
out = sys.argv[1]
d = json.load(open(f"{out}/dre.json"), parse_float=Decimal, parse_int=Decimal)
pdf = open(f"{out}/dre.txt", encoding="utf-8").read()

def sheet(name):
    with open(f"{out}/dre-sheets/dre-{name}.csv", encoding="utf-8") as f:
        return list(csv.reader(f, delimiter="\t"))

def shown(x, places):  # as the spreadsheet shows a number, in English
    q = Decimal(1).scaleb(-places)
    return f"{Decimal(x).quantize(q, rounding=ROUND_HALF_UP):,.{places}f}"

def brl(x, places=2):  # as the PDF prints it
    return shown(x, places).replace(",", "_").replace(".", ",").replace("_", ".")

def total(rows, key):
    return sum((r[key] for r in rows if r[key] is not None), Decimal(0))

# Statement block: each value as the server wrote it.
block = {r[1]: r[3] for r in sheet("Demonstrativo") if len(r) > 3}
lb = d["lucro_bruto_atualizado"]
for caption, key in [("Receitas de Vendas", "RECEITAS_VENDAS"), ("RECEITA LIQUIDA", "RECEITA_LIQUIDA"),
                     ("LUCRO BRUTO", "LUCRO_BRUTO"), ("LUCRO BRUTO ATUALIZADO", "LUCRO_BRUTO_ATUALIZADO")]:
    assert block[caption] == shown(lb[key], 2), (caption, block[caption], lb[key])
assert block["LUCRO LIQUIDO"] == shown(d["lucro_liquido"]["LUCRO_LIQUIDO"], 2)

# Family table: the TOTAL row against the JSON rows' sums, and the PDF.
fam = [r for r in sheet("Famílias e Grupos") if r and r[0] == "TOTAL"][0]
measures = ["QUANTIDADE_ESTOQUE_INICIAL", "PESO_ESTOQUE_INICIAL", "VALOR_ESTOQUE_INICIAL",
            "COMPRA_QUANTIDADE", "COMPRA_PESO", "COMPRA_VALOR",
            "VENDA_QUANTIDADE", "VENDA_PESO", "VENDA_VALOR",
            "QUANTIDADE_ESTOQUE_FINAL", "PESO_ESTOQUE_FINAL", "VALOR_ESTOQUE_FINAL"]
for i, key in enumerate(measures):
    places = [0, 3, 2][i % 3]
    assert fam[3 + i] == shown(total(d["familias"], key), places), (key, fam[3 + i])
    if places == 2:
        assert brl(total(d["familias"], key)) in pdf, key

# Expense table: the TOTAL row, and TOTAL DESPESAS as the PDF prints it.
exp = [r for r in sheet("Despesas") if r and r[0] == "TOTAL"][0]
for i, (key, places) in enumerate([("CREDITO", 2), ("DEBITO", 2), ("SALDO", 2), ("PERCENTUAL", 3)]):
    assert exp[4 + i] == shown(total(d["despesas"], key), places), (key, exp[4 + i])
assert brl(total(d["despesas"], "SALDO")) in pdf

# CSV: the same TOTAL with exact values and a decimal comma.
raw = open(f"{out}/dre_despesas.csv", encoding="utf-8-sig").read()
saldo = total(d["despesas"], "SALDO").normalize()
assert re.search(r'^"TOTAL";.*;' + re.escape(f"{saldo:f}".replace(".", ",")) + ";", raw, re.M), raw[-300:]
PY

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
