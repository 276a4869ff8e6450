#!/usr/bin/env bash
# ctb-report balanco on the demo database: the statement's rows as JSON with
# the balance's result, the printed balance sheet as PDF read back as text,
# and command-line mistakes.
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

# The PDF prints what the JSON holds: every group with its caption on its
# first line and its subtotal closing its last line, the two grand totals,
# and the result; amounts the Brazilian way, negatives in parentheses.
pdf=$scratch/balanco.pdf
expect_status 0 "$ctb_report" balanco --empresa 1 --data-base 31/03/2026 --json "$json" --pdf "$pdf"
pdftotext -layout "$pdf" "$scratch/balanco.txt"
python3 - "$json" "$scratch/balanco.txt" <<'PY'
import functools, json, os, re, sys
from decimal import Decimal
sys.path.insert(0, os.path.join(os.environ["ZEPRA_SOURCE_DIR"], "scripts", "lib"))
import printed_amounts
from printed_amounts import amounts
brl = functools.partial(printed_amounts.brl, parentheses=True)  # negatives as the balance sheet prints them
d = json.load(open(sys.argv[1]), parse_float=Decimal, parse_int=Decimal)
text = open(sys.argv[2], encoding="utf-8").read()

for expected in ("Balanço Patrimonial", "CTB004", "ATIVO", "PASSIVO",
                 "Empresa: ( 01) ZEPRA DISTRIBUIDORA DE ALIMENTOS LTDA", "Data Base: 31/03/2026"):
    assert expected in text, expected
assert not re.search(r"-\d{1,3}(\.\d{3})*,\d\d\b", text), "an amount with a minus sign"

# The body's lines, without the page frame.
frame = ("Balanço Patrimonial", "Empresa:", "Data Base:", "MORLAINE Software", "Lido em:")
lines = [l.strip() for l in text.splitlines() if l.strip() and not any(f in l for f in frame)]

rows = d["linhas"]
groups = []
for r in rows:
    if not groups or groups[-1][0]["CODIGO_GRUPO"] != r["CODIGO_GRUPO"]:
        groups.append([])
    groups[-1].append(r)
at = 0
for group in groups:
    caption = group[0]["DESCRICAO_GRUPO"]
    while at < len(lines) and not lines[at].startswith(caption):
        at += 1
    assert at < len(lines), f"group {group[0]['CODIGO_GRUPO']} {caption} not printed"
    printed = lines[at:at + len(group)]
    subtotal = sum((r["SALDO"] for r in group if r["SALDO"] is not None), Decimal(0))
    for n, r in enumerate(group, 1):
        line = printed[n - 1]
        own = [brl(r["SALDO"])] if r["SALDO"] is not None else []
        closing = [brl(subtotal)] if n == len(group) else []
        assert amounts(line) == own + closing, (caption, n, line, own + closing)
        assert line.startswith(caption) == (n == 1), (caption, line)
    at += len(group)

for grande in (1, 2):
    total = sum((r["SALDO"] for r in rows if r["CODIGO_GRANDE_GRUPO"] == grande and r["SALDO"] is not None), Decimal(0))
    assert brl(total) in lines, f"grand group {grande} total {brl(total)}"
assert lines[-1].startswith("RESULTADO DO BALANÇO"), lines[-1]
assert amounts(lines[-1]) == [brl(d["resultado"])], (lines[-1], brl(d["resultado"]))
PY

# A company the user may not see is refused before anything is written.
expect_status 1 "$ctb_report" balanco --empresa 3 --data-base 31/03/2026 --json "$scratch/three.json" --pdf "$scratch/three.pdf"
grep -q "company 3" "$scratch/err" || fail "the refused company is not named"
[ ! -e "$scratch/three.json" ] && [ ! -e "$scratch/three.pdf" ] || fail "files written for a company the user may not see"

expect_status 2 "$ctb_report" balanco --empresa 1 --data-base 2026-03-31
grep -q -- "--data-base" "$scratch/err" || fail "the bad date is not named"
expect_status 2 "$ctb_report" balanco --data-base 31/03/2026
expect_status 2 "$ctb_report" balanco --empresa x --data-base 31/03/2026

echo "balanco: all checks passed"
