#!/usr/bin/env bash
# ctb-report balanco on a database of its own with the demo data, whose
# first bank line is (0,05) and whose account name carries a character
# outside the Basic Multilingual Plane: the printed BANCOS subtotal, the
# grand totals and the result, and the JSON "resultado", are the sums the
# server computes from the statement's rows; the JSON is valid UTF-8 and
# keeps the character.
source "${ZEPRA_SOURCE_DIR:?}/tests/cli/common.sh"
private_database "zepra_first_line_$$"

balanco() { "$ctb_report" balanco --empresa 1 --data-base 31/03/2026 "$@" 2>"$scratch/err" || { cat "$scratch/err" >&2; fail "ctb-report balanco $*"; }; }

# The account of the first BANCOS line: its balance becomes -0.05 through a
# debit before the base date, and its name gains an emoji.
balanco --json "$scratch/before.json"
read -r banco numero saldo < <(python3 - "$scratch/before.json" <<'PY'
import json, sys
rows = json.load(open(sys.argv[1]))["linhas"]
first = next(r for r in rows if r["CODIGO_GRUPO"] == 101)
print(first["CODIGO_SUBGRUPO"], first["DETALHES_1"], first["SALDO"])
PY
)
private_sql -v banco="$banco" -v numero="$numero" -v saldo="$saldo" <<'SQL'
create temp table alvo as
select c.sequencial_conta_corrente as conta
  from zepra_fin.conta_corrente c
  join zepra_fin.agencia a on a.sequencial_agencia = c.sequencial_agencia
 where a.codigo_banco = :banco and c.codigo_empresa = 1
   and concat(c.numero_conta, '-' || nullif(c.digito, '')) = :'numero';
do $$ begin
  if (select count(*) from alvo) <> 1 then raise exception 'first bank account not found'; end if;
end $$;
insert into zepra_fin.saldo_conta (sequencial_conta_corrente, data, valor_debito, valor_credito)
select conta, date '2026-03-02', :saldo + 0.05, 0 from alvo
on conflict (sequencial_conta_corrente, data)
do update set valor_debito = zepra_fin.saldo_conta.valor_debito + excluded.valor_debito;
update zepra_fin.conta_corrente set nome = nome || ' 💰'
 where sequencial_conta_corrente = (select conta from alvo);
SQL

json=$scratch/balanco.json
pdf=$scratch/balanco.pdf
balanco --json "$json" --pdf "$pdf"
pdftotext -layout "$pdf" "$scratch/balanco.txt"

# The expected figures, summed by the server from the rows the JSON holds.
expected=$(python3 - "$json" <<'PY'
import json, sys
from decimal import Decimal
rows = json.load(open(sys.argv[1], encoding="utf-8", errors="strict"), parse_float=Decimal)["linhas"]
def array(values):
    return "array[" + ",".join(str(v) for v in values if v is not None) + "]::numeric[]"
bancos = [r["SALDO"] for r in rows if r["CODIGO_GRUPO"] == 101]
ativo = [r["SALDO"] for r in rows if r["CODIGO_GRANDE_GRUPO"] == 1]
passivo = [r["SALDO"] for r in rows if r["CODIGO_GRANDE_GRUPO"] == 2]
resultado = [r["SALDO_COMPUTADO"] for r in rows]
print("select " + ", ".join(f"(select coalesce(sum(v), 0) from unnest({array(x)}) v)::text"
                            for x in (bancos, ativo, passivo, resultado)))
PY
)
read -r bancos ativo passivo resultado < <(private_sql -At -F " " -c "$expected")
echo "server: BANCOS $bancos, ATIVO $ativo, PASSIVO $passivo, resultado $resultado"

python3 - "$json" "$scratch/balanco.txt" "$bancos" "$ativo" "$passivo" "$resultado" <<'PY'
import functools, json, os, re, sys
from decimal import Decimal
sys.path.insert(0, os.path.join(os.environ["ZEPRA_SOURCE_DIR"], "scripts", "lib"))
import printed_amounts
from printed_amounts import amounts
brl = functools.partial(printed_amounts.brl, parentheses=True)  # negatives as the balance sheet prints them
raw = open(sys.argv[1], "rb").read()
raw.decode("utf-8", errors="strict")
d = json.loads(raw, parse_float=Decimal, parse_int=Decimal)
text = open(sys.argv[2], encoding="utf-8").read()
bancos, ativo, passivo, resultado = (Decimal(x) for x in sys.argv[3:7])

rows = d["linhas"]
first = next(r for r in rows if r["CODIGO_GRUPO"] == 101)
assert first["SALDO"] == Decimal("-0.05"), first
assert first["DESCRICAO_SUBGRUPO"].endswith(" \U0001F4B0"), first["DESCRICAO_SUBGRUPO"]
assert "\U0001F4B0".encode() in raw, "the emoji is not in the JSON as UTF-8"
assert d["resultado"] == resultado, (d["resultado"], resultado)

lines = [l.strip() for l in text.splitlines() if l.strip()]
count = sum(1 for r in rows if r["CODIGO_GRUPO"] == 101)
start = next(i for i, l in enumerate(lines) if l.startswith("BANCOS"))
assert amounts(lines[start]) == ["(0,05)"] + ([brl(bancos)] if count == 1 else []), lines[start]
assert amounts(lines[start + count - 1])[-1] == brl(bancos), (lines[start + count - 1], brl(bancos))
totals = [l for l in lines if re.fullmatch(r"\(?\d{1,3}(?:\.\d{3})*,\d\d\)?", l)]
assert totals == [brl(ativo), brl(passivo)], (totals, brl(ativo), brl(passivo))
result_line = next(l for l in lines if l.startswith("RESULTADO DO BALANÇO"))
assert amounts(result_line) == [brl(resultado)], (result_line, brl(resultado))
print(f"printed: BANCOS {brl(bancos)}, ATIVO {brl(ativo)}, PASSIVO {brl(passivo)}, RESULTADO {brl(resultado)}")
PY
echo "balanco with a first bank line of (0,05): all checks passed"
