#!/usr/bin/env bash
# The writer experiment: reports run while the ERP writes.
#
#   tests/cli/moment-writer.sh [RUNS [PROGRAM]]
#
# RUNS defaults to 30, PROGRAM to this checkout's build/bin/ctb-report (give
# another build's to compare). Run it after scripts/test has built the
# program and loaded the demo once.
# On a database of its own, loaded with the demo data, a writer commits
# without pause, each in one transaction of its own:
#   - a sale of R$ 100,00 of company 1 in February together with its
#     cancellation (a write-off of the title by cancellation), so that every
#     consistent state of the database has the same net profit;
#   - a stock movement of 1000 units moved from 15 February to 15 March and
#     back, so that in every consistent state February's closing stock is
#     March's opening stock.
# Meanwhile ctb-report runs RUNS times each way: dre for January to March,
# dre --comparativo with --jobs 1 and with --jobs 2, and a batch of the three
# months with --jobs 2. A run mixes two states of the database when its net
# profit (of the range, or the months' sum) is not the one every consistent
# state has, or when one month's closing stock and the next one's opening
# stock differ by another amount than in the run before the writer began.
# Prints, for each way, how many runs mixed, and exits 1 when any did.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
runs=${1:-30}
export ZEPRA_SOURCE_DIR=$root
cd "$root"
server_started=0
if ! scripts/pg status >/dev/null 2>&1; then
  scripts/pg start
  server_started=1
fi
eval "$(scripts/pg env)"
source "$root/tests/cli/common.sh" "${2:-$root/build/bin/ctb-report}"
[ -x "$ctb_report" ] || fail "no $ctb_report: run scripts/test first"
# The cluster this run started stops after everything else is undone.
[ "$server_started" -eq 0 ] || at_exit 'scripts/pg stop'

private_database "moment_writer_$$"

# The writer's rows: a sale title cloned from one of company 1 (a customer, a
# collection kind, a ledger account), linked to no note,
# a write-off kind other than settlement for value, a stock movement of a
# material of company 1 with an average cost in a warehouse whose stock the
# income statement values (4 and 8), and keys above every key.
private_sql >/dev/null <<'SQL'
CREATE TABLE public.moment_writer AS
SELECT (SELECT t.sequencial_titulo_receber
          FROM zepra_fin.titulo_receber t
         WHERE t.codigo_empresa = 1 AND t.origem = 'F' AND t.codigo_cliente IS NOT NULL
           AND t.id_especie_cobranca IS NOT NULL
           AND EXISTS (SELECT 1 FROM zepra_fis.conta_contabil e WHERE e.conta = t.codigo_empenho)
         ORDER BY 1 LIMIT 1) AS modelo,
       (SELECT codigo_tipo_baixa FROM zepra_fin.tipo_baixa WHERE tipo <> 'V' ORDER BY 1 LIMIT 1) AS cancelamento,
       (SELECT max(id_movimento_estoque) + 1 FROM zepra_mat.movimento_estoque) AS movimento;
DO $$
BEGIN
  IF (SELECT modelo IS NULL OR cancelamento IS NULL FROM public.moment_writer) THEN
    RAISE EXCEPTION 'the demo has no sale title of company 1 to clone or no cancellation kind';
  END IF;
END $$;
CREATE SEQUENCE public.moment_writer_chave;
SELECT setval('public.moment_writer_chave',
              greatest((SELECT max(sequencial_titulo_receber) FROM zepra_fin.titulo_receber),
                       (SELECT max(id_recebimento_fatura) FROM zepra_fin.recebimento_fatura))::bigint + 1);
INSERT INTO zepra_mat.movimento_estoque
  (id_movimento_estoque, codigo_almoxarifado, codigo_material, data, tipo, quantidade, origem)
SELECT w.movimento, m.codigo_almoxarifado, m.codigo_material, date '2026-02-15', 'E', 1000, 'AJ'
  FROM public.moment_writer w,
       LATERAL (SELECT m.codigo_almoxarifado, m.codigo_material
                  FROM zepra_mat.movimento_estoque m
                  JOIN zepra_mat.almoxarifado a USING (codigo_almoxarifado)
                 WHERE a.codigo_empresa = 1 AND a.codigo_almoxarifado IN (4, 8) AND m.data < date '2026-01-01'
                   AND EXISTS (SELECT 1 FROM zepra_mat.custo_medio_material c
                                WHERE c.codigo_material = m.codigo_material AND c.codigo_empresa = 1
                                  AND c.data < date '2026-01-01' AND c.custo_medio > 0)
                 ORDER BY 1, 2 LIMIT 1) m;
SQL
cat >"$scratch/sale.sql" <<'SQL'
BEGIN;
INSERT INTO zepra_fin.titulo_receber
  (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente, origem, id_especie_cobranca,
   sequencial_especie_titulo, codigo_empenho, id_contrato, codigo_indice, valor_fechamento_cambio,
   data_emissao, data_vencimento, data_baixa, valor)
SELECT nextval('public.moment_writer_chave'), 'W' || currval('public.moment_writer_chave'), t.codigo_empresa,
       t.codigo_cliente, 'F', t.id_especie_cobranca, t.sequencial_especie_titulo, t.codigo_empenho,
       t.id_contrato, t.codigo_indice, t.valor_fechamento_cambio,
       date '2026-02-10', date '2026-02-10', date '2026-02-10', 100
  FROM zepra_fin.titulo_receber t, public.moment_writer w
 WHERE t.sequencial_titulo_receber = w.modelo;
INSERT INTO zepra_fin.recebimento_fatura
  (id_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto)
SELECT nextval('public.moment_writer_chave'), currval('public.moment_writer_chave') - 1, w.cancelamento,
       date '2026-02-10', 100
  FROM public.moment_writer w;
COMMIT;
SQL
cat >"$scratch/move.sql" <<'SQL'
BEGIN;
UPDATE zepra_mat.movimento_estoque m
   SET data = CASE WHEN m.data = date '2026-02-15' THEN date '2026-03-15' ELSE date '2026-02-15' END
  FROM public.moment_writer w
 WHERE m.id_movimento_estoque = w.movimento;
COMMIT;
SQL

# What a run shows, as one line: the net profit (of the range, or the sum
# of the months') and, for each month after the first, the month's opening
# stock minus the previous month's closing stock.
summary() { # kind (dre, comparativo, lote), JSON file(s)
  python3 - "$@" <<'PY'
import json, sys
from decimal import Decimal
kind, files = sys.argv[1], sys.argv[2:]
docs = [json.load(open(f), parse_float=Decimal) for f in files]
if kind == "comparativo":
    lines = {l["campo"]: l for l in docs[0]["linhas"]}
    profit = sum((m["valor"] or Decimal(0)) for m in lines["LUCRO_LIQUIDO"]["meses"])
    opening = [m["valor"] for m in lines["ESTOQUE_INICIAL"]["meses"]]
    closing = [m["valor"] for m in lines["ESTOQUE_FINAL"]["meses"]]
else:
    profit = sum(d["lucro_liquido"]["LUCRO_LIQUIDO"] for d in docs)
    opening = [d["lucro_bruto_atualizado"]["ESTOQUE_INICIAL"] for d in docs]
    closing = [d["lucro_bruto_atualizado"]["ESTOQUE_FINAL"] for d in docs]
gaps = [str(o - c) for c, o in zip(closing, opening[1:])]
print(round(profit, 2), *gaps)
PY
}

months=01/2026-03/2026
run_once() { # way, output folder
  local out=$2
  rm -rf "$out" && mkdir -p "$out"
  case $1 in
    dre) "$ctb_report" dre --empresa 1 --de 01/01/2026 --ate 31/03/2026 --json "$out/r.json" &&
           summary dre "$out/r.json" ;;
    comparativo-jobs1) "$ctb_report" dre --comparativo --empresa 1 --meses $months --jobs 1 --json "$out/r.json" &&
           summary comparativo "$out/r.json" ;;
    comparativo-jobs2) "$ctb_report" dre --comparativo --empresa 1 --meses $months --jobs 2 --json "$out/r.json" &&
           summary comparativo "$out/r.json" ;;
    lote-jobs2) "$ctb_report" dre --empresa 1 --meses $months --saida "$out" --json --jobs 2 >/dev/null 2>&1 &&
           summary lote "$out"/CTB003_1_2026-0{1,2,3}.json ;;
  esac
}
ways=(dre comparativo-jobs1 comparativo-jobs2 lote-jobs2)

# The consistent figures, before the writer begins; one sale and one move
# later they must be the same, or the writer is not what it claims to be.
declare -A expected
for way in "${ways[@]}"; do
  expected[$way]=$(run_once "$way" "$scratch/ref")
done
private_sql -f "$scratch/sale.sql"
private_sql -f "$scratch/move.sql"
for way in "${ways[@]}"; do
  [ "$(run_once "$way" "$scratch/ref")" = "${expected[$way]}" ] ||
    fail "$way: a sale with its cancellation or the move changed the consistent figures"
done

# The writer, as fast as one session commits.
( while :; do cat "$scratch/sale.sql" "$scratch/move.sql"; done ) |
  psql -X -q -v ON_ERROR_STOP=1 -d "$private_db" >/dev/null 2>"$scratch/writer.err" &
writer_pid=$!
at_exit 'kill "$writer_pid"; wait "$writer_pid"'

status=0
for way in "${ways[@]}"; do
  mixed=0 profit=0 stock=0
  first=
  read -r expected_profit expected_gaps <<<"${expected[$way]}"
  for ((i = 1; i <= runs; i++)); do
    got=$(run_once "$way" "$scratch/run") || fail "$way: run $i failed"
    [ "$got" = "${expected[$way]}" ] && continue
    mixed=$((mixed + 1))
    [ -n "$first" ] || first=$got
    read -r got_profit got_gaps <<<"$got"
    [ "$got_profit" = "$expected_profit" ] || profit=$((profit + 1))
    [ "$got_gaps" = "$expected_gaps" ] || stock=$((stock + 1))
  done
  echo "$way: $mixed of $runs runs mixed two states ($profit in the net profit, $stock in the stock between" \
    "months; consistent: ${expected[$way]}${first:+; first mixed: $first})"
  [ "$mixed" -eq 0 ] || status=1
done
kill -0 "$writer_pid" 2>/dev/null || { cat "$scratch/writer.err" >&2; fail "the writer stopped"; }
commits=$(private_sql -At <<<"select count(*) from zepra_fin.recebimento_fatura r join public.moment_writer w on true where r.codigo_tipo_baixa = w.cancelamento and r.data = date '2026-02-10' and r.valor_bruto = 100")
echo "the writer committed about $commits sales with their cancellations meanwhile, and as many moves"
exit $status
