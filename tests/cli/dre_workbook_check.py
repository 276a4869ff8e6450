# An income statement's workbook, read back by a spreadsheet that
# recalculated its formulas, against the JSON of the same run and the totals
# its PDF prints; and the expense table's CSV with exact values.
#
#   python3 dre_workbook_check.py JSON SHEETS_PREFIX PDF_TEXT EXPENSES_CSV
#
# SHEETS_PREFIX: the sheets as tab-separated files SHEETS_PREFIX-<sheet>.csv.
import csv, json, re, sys
from decimal import Decimal, ROUND_HALF_UP
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts" / "lib"))
from printed_amounts import brl  # as the PDF prints it
json_file, sheets_prefix, pdf_text, expenses_csv = sys.argv[1:5]
d = json.load(open(json_file), parse_float=Decimal, parse_int=Decimal)
pdf = open(pdf_text, encoding="utf-8").read()

def sheet(name):
    with open(f"{sheets_prefix}-{name}.csv", encoding="utf-8") as f:
        return list(csv.reader(f, delimiter="\t"))

def shown(x, places):  # as the spreadsheet shows a number, in English
    q = Decimal(1).scaleb(-places)
    return f"{Decimal(x).quantize(q, rounding=ROUND_HALF_UP):,.{places}f}"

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
raw = open(expenses_csv, encoding="utf-8-sig").read()
saldo = total(d["despesas"], "SALDO").normalize()
assert re.search(r'^"TOTAL";.*;' + re.escape(f"{saldo:f}".replace(".", ",")) + ";", raw, re.M), raw[-300:]
