#!/usr/bin/env bash
# ctb-report dre on the demo database: figures as JSON, the printed report as
# PDF, the no-data rule, and command-line mistakes.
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

# The printed report: the same run as a PDF, checked through its text,
# written beside every other format (the tables of a workbook or CSV read
# the statements to their end, and the PDF must not care).
pdf=$scratch/CTB003.pdf
expect_status 0 "$ctb_report" dre --empresa 1 --de 01/03/2026 --ate 31/03/2026 --json "$json" --pdf "$pdf" \
  --xlsx "$scratch/all.xlsx" --csv "$scratch/all.csv" --print-sql "$scratch/all.sql"
command -v pdftotext >/dev/null || fail "pdftotext is missing (poppler-utils)"
pdftotext -layout "$pdf" "$scratch/dre.txt"
python3 - "$json" "$scratch/dre.txt" <<'PY'
import json, os, re, sys
from decimal import Decimal
sys.path.insert(0, os.path.join(os.environ["ZEPRA_SOURCE_DIR"], "scripts", "lib"))
from printed_amounts import brl
d = json.load(open(sys.argv[1]), parse_float=Decimal)
text = open(sys.argv[2], encoding="utf-8").read()
lines = text.splitlines()

def expect(found, what):
    if not found:
        sys.exit("FAIL: " + what)

for caption in ["Demonstrativo do Resultado do Exercício", "CTB003", "Empresa: ( 01) ZEPRA DISTRIBUIDORA DE ALIMENTOS LTDA",
                "01/03/2026 a 31/03/2026", "Quebrar por Objeto de Custo",
                "Receitas de Vendas", "Devoluções", "RECEITA LIQUIDA", "(+) Estoque Inicial", "(+) Compras",
                "(-) Devoluções Compras", "(-) Estoque Final", "CMV", "LUCRO BRUTO",
                "Descontos Concedidos a Clientes", "Juros Cobrados de Clientes", "Abatimentos Concedidos",
                "Abatimentos Acordo Comercial", "Descontos Obtidos de Fornecedores", "Juros Pagos a Fornecedores",
                "Baixas de Títulos (Receber)", "Baixas de Títulos (Pagar)", "Receitas Diversas", "Ajustes C/C",
                "LUCRO BRUTO ATUALIZADO", "TOTAL DESPESAS", "(Conforme demonstrativo de despesas)", "LUCRO LIQUIDO",
                "% sobre Faturamento", "DEMONSTRATIVO POR FAMILIA E GRUPO", "DEMONSTRATIVO DE DESPESAS",
                "MORLAINE Software", "Página: 1"]:
    expect(caption in text, f"the PDF lacks {caption!r}")
expect(re.search(r"\b\d{1,3}(\.\d{3})+,\d{2}\b", text), "no amount in Brazilian form (1.234,56)")

# Every figure of the statement block, as the JSON has it.
lb = d["lucro_bruto_atualizado"]
for column, value in lb.items():
    if value is not None:
        expect(brl(value) in text, f"{column} {brl(value)} is not printed")
ll = d["lucro_liquido"]
expect(brl(ll["LUCRO_LIQUIDO"]) in text, "LUCRO_LIQUIDO is not printed")
expect(brl(ll["PERC_SOBRE_FATURAMENTO"]) in text, "PERC_SOBRE_FATURAMENTO is not printed")

# The family table's totals are the sums of the JSON's rows.
total_line = next(l for l in lines if l.strip().startswith("TOTAL") and "TOTAL DESPESAS" not in l)
for column in ["VALOR_ESTOQUE_INICIAL", "COMPRA_VALOR", "VENDA_VALOR", "VALOR_ESTOQUE_FINAL"]:
    total = sum((r[column] or 0) for r in d["familias"])
    expect(brl(total) in total_line, f"family total of {column} {brl(total)} not in {total_line!r}")

# "TOTAL DESPESAS" in the statement block is the expense table's total
# under "Sado", and both are the JSON's signed total.
expected = brl(d["despesas"][0]["VALOR_TOTAL"])
block = next(l for l in lines if "TOTAL DESPESAS" in l)
expect(block.split("TOTAL DESPESAS", 1)[1].split()[0] == expected, f"TOTAL DESPESAS is not {expected}: {block!r}")
after = lines[next(i for i, l in enumerate(lines) if "DEMONSTRATIVO DE DESPESAS" in l):]
table_total = [l for l in after if l.strip().startswith("TOTAL")][-1].split()
expect(table_total[-2] == expected, f"the expense table's total is not {expected}: {table_total}")
expect(table_total[-1] == brl(sum(r["PERCENTUAL"] for r in d["despesas"]), 3), "percentages do not total")
for row in d["despesas"]:
    expect(row["CONTA_CONTABIL"] in text, f"expense account {row['CONTA_CONTABIL']} is not printed")
PY
# Broken down by cost object, the expense table's headings gain the
# cost-object columns, and the lines without one come under their own name.
headings_with_cost_object() { grep "Conta Contábil" "$1" | grep -c "Objeto de Custo" || true; }
[ "$(headings_with_cost_object "$scratch/dre.txt")" -eq 0 ] || fail "cost-object columns without --objeto-custo"
expect_status 0 "$ctb_report" dre --empresa 1 --de 01/03/2026 --ate 31/03/2026 --objeto-custo --pdf "$pdf"
pdftotext -layout "$pdf" "$scratch/oc.txt"
[ "$(headings_with_cost_object "$scratch/oc.txt")" -ge 1 ] || fail "no cost-object columns with --objeto-custo"
grep -q "SEM OBJETO DE CUSTO" "$scratch/oc.txt" || fail "no line without cost object"

# A company the user may not see prints nothing.
rm -f "$pdf"
expect_status 1 "$ctb_report" dre --empresa 3 --de 01/03/2026 --ate 31/03/2026 --pdf "$pdf"
[ ! -e "$pdf" ] || fail "a report was written for a company the user may not see"

# No movements in the period: the message, status 3, nothing written.
rm -f "$json"
expect_status 3 "$ctb_report" dre --empresa 1 --de 01/01/2000 --ate 31/01/2000 --json "$json" --pdf "$pdf"
grep -q . "$scratch/err" || fail "no message for an empty period"
[ ! -e "$json" ] || fail "a file was written for an empty period"
[ ! -e "$pdf" ] || fail "a report was written for an empty period"

# Mistakes on the command line are status 2 and say what is wrong.
expect_status 2 "$ctb_report" dre --empresa 1 --de 31/02/2026 --ate 31/03/2026
grep -q -- "--de" "$scratch/err" || fail "the bad date is not named"
expect_status 2 "$ctb_report" dre --de 01/03/2026 --ate 31/03/2026
expect_status 2 "$ctb_report" dre --empresa 1 --de 01/03/2026 --ate 31/03/2026 --bogus
expect_status 2 "$ctb_report" nothing
# A run that would write nothing, a year no ERP has, a view asked twice.
expect_status 2 "$ctb_report" dre --empresa 1 --de 01/03/2026 --ate 31/03/2026
grep -q "nothing to write" "$scratch/err" || fail "no message for a run without an output"
expect_status 2 "$ctb_report" dre --empresa 1 --de 01/01/9999 --ate 31/01/9999 --json "$scratch/y.json"
expect_status 2 "$ctb_report" dre --comparativo --comparativo --empresa 1 --meses 01/2026-02/2026 --json "$scratch/y.json"
[ ! -e "$scratch/y.json" ] || fail "a refused run wrote its file"
# Without a runtime folder in the environment, nothing is said about it.
expect_status 0 env -u XDG_RUNTIME_DIR "$ctb_report" dre --empresa 1 --de 01/03/2026 --ate 31/03/2026 --json "$scratch/y.json"
! grep -q XDG_RUNTIME_DIR "$scratch/err" || fail "a warning about XDG_RUNTIME_DIR: $(cat "$scratch/err")"

# A period that ends the day before it starts is refused before any login and
# writes nothing; one that ends the day it starts is a period like any other.
rm -f "$json" "$pdf"
expect_status 2 "$ctb_report" dre --empresa 1 --de 01/03/2026 --ate 28/02/2026 --json "$json" --pdf "$pdf"
grep -q "end date of the period is before the start date" "$scratch/err" || fail "no message for an end before the start"
[ ! -e "$json" ] && [ ! -e "$pdf" ] || fail "a file was written for an end before the start"
expect_status 0 "$ctb_report" dre --empresa 1 --de 02/03/2026 --ate 02/03/2026 --json "$json"

echo "dre: all checks passed"
