#!/usr/bin/env bash
# What a replica adds to a report's failures, provoked for real on the
# project's standbys, each with its message and nothing half-written:
#  - a recovery conflict (the primary vacuums rows a standby's report may
#    still see, the standby waiting for no query: max_standby_streaming_delay
#    = 0): once, the report runs again and is written; every time, it fails;
#  - a standby restarted while a batch on it alone runs: the reports whose
#    sessions ended run once more when it is back, and every one is written;
#  - a standby promoted while a batch runs over two: it is named, the
#    reports it would still have read go to the other, and no output claims
#    to have been read on a standby it was not.
# The reports are held on the server by the average-cost routine, which in a
# database of the test's own sleeps the first time a transaction calls it.
# The messages are read in Portuguese, the language of settings that name
# none.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/standbys.sh"
root=$ZEPRA_SOURCE_DIR
command -v pdftotext >/dev/null || fail "pdftotext is missing (poppler-utils)"

private_database "zepra_t_replica_$$"
sed -i '/^\[interface\]$/,$d' "$ZEPRA_SETTINGS"
export LANG=C.UTF-8
private_sql <<'SQL'
ALTER FUNCTION zepra_mat.custo_medio(numeric, date, numeric) RENAME TO custo_medio_sem_espera;
CREATE FUNCTION zepra_mat.custo_medio(p_material numeric, p_data date, p_empresa numeric)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  -- Held once per transaction: long enough for the test to act meanwhile.
  IF current_setting('zepra_t.held', true) IS DISTINCT FROM 'yes' THEN
    PERFORM set_config('zepra_t.held', 'yes', true);
    PERFORM pg_sleep(3);
  END IF;
  RETURN zepra_mat.custo_medio_sem_espera(p_material, p_data, p_empresa);
END $$;
GRANT EXECUTE ON FUNCTION zepra_mat.custo_medio(numeric, date, numeric) TO zepra_user;
CREATE TABLE zepra_t_churn (x int);
SQL

sleeping_on() { # N: a report is held on standby N
  [ "$(on "$1" psql -X -Atq -d postgres -v d="$private_db" <<<"
     select count(*) > 0 from pg_stat_activity where datname = :'d' and wait_event = 'PgSleep'")" = t ]
}
# Runs ctb-report in the background, its messages in $scratch/NAME.out and
# NAME.err; once one of its sessions is held on standby N, does ACTION.
# Leaves the report's exit status in $status.
while_held() { # NAME N ACTION... -- ctb-report's arguments
  local name=$1 n=$2 action=() pid
  shift 2
  while [ "$1" != -- ]; do action+=("$1"); shift; done
  shift
  "$ctb_report" "$@" >"$scratch/$name.out" 2>"$scratch/$name.err" &
  pid=$!
  patiently sleeping_on "$n" || fail "$name: the report was never held on standby $n"
  "${action[@]}"
  status=0
  wait "$pid" || status=$?
}
# The report NAME's exit status was EXPECTED, else its messages are shown.
ended() { # NAME EXPECTED WHEN
  [ "$status" -eq "$2" ] || { cat "$scratch/$1.err" >&2; fail "exit $status $3"; }
}
# Rows a standby's report may still see, removed on the primary: the
# standby must cancel the report to replay their removal.
churn() {
  private_sql -c 'INSERT INTO zepra_t_churn SELECT generate_series(1, 100)' \
              -c 'DELETE FROM zepra_t_churn' -c 'VACUUM zepra_t_churn' >/dev/null
}
# The standby's wait for its queries before it cancels them.
standby_delay() { # N 'value'
  "$root/scripts/pg" standby set "$1" "max_standby_streaming_delay = $2"
  patiently on "$1" sh -c "[ \"\$(psql -X -Atq -d postgres -c 'SHOW max_standby_streaming_delay')\" = '$2' ]" ||
    fail "standby $1 did not take max_standby_streaming_delay = $2"
}
# One conflict and no more: once the standby has replayed the cleanup, and
# so cancelled the report, it waits for its queries again, so that nothing
# else the cluster's primary cleans up (its shared catalogs, say) can cancel
# the retry too.
conflict_once() {
  churn
  replayed 1
  standby_delay 1 -1
}

# The freshly loaded tables vacuumed and analysed now, so that autovacuum
# does not clean them up while a report is held: with no wait on the
# standby, that would be a conflict of its own.
private_sql -c 'VACUUM (FREEZE, ANALYZE)' >/dev/null
start_standby 1
standby_delay 1 0
replayed 1
standby1=$(server_of 1)
report=(balanco --empresa 1 --data-base 31/03/2026)
expect_status 0 "$ctb_report" "${report[@]}" --json "$scratch/primary.json"

# One conflict: the report runs again and is written, once.
out=$scratch/once
mkdir "$out"
while_held once 1 conflict_once -- "${report[@]}" --servidor "$standby1" --json "$out/b.json" --pdf "$out/b.pdf"
standby_delay 1 0
ended once 0 "after one conflict"
[ "$(grep -c "conflito com a recuperação" "$scratch/once.err")" -eq 1 ] ||
  { cat "$scratch/once.err" >&2; fail "the retry after a conflict is not told once"; }
told "$scratch/once.err" "rodando de novo" "no word of the retry"
same_figures "$scratch/primary.json" "$out/b.json" >/dev/null || fail "the retried report differs from the primary's"
[ -s "$out/b.pdf" ] || fail "the retried report's PDF is missing"

# One conflict while a comparison's months run in workers: the whole report
# runs again, at a snapshot of its own, and is written.
out=$scratch/parts
mkdir "$out"
while_held parts 1 conflict_once -- dre --comparativo --empresa 1 --meses 01/2026-03/2026 --jobs 3 \
  --servidor "$standby1" --json "$out/c.json"
standby_delay 1 0
ended parts 0 "after one conflict in a comparison"
told "$scratch/parts.err" "rodando de novo" "no word of the comparison's retry"
expect_status 0 "$ctb_report" dre --comparativo --empresa 1 --meses 01/2026-03/2026 --json "$scratch/parts-primary.json"
same_figures "$scratch/parts-primary.json" "$out/c.json" >/dev/null || fail "the retried comparison differs from the primary's"

# A conflict every time: the report fails with the message, nothing written.
out=$scratch/always
mkdir "$out"
(while :; do churn; sleep 0.2; done) &
churner=$!
status=0
"$ctb_report" "${report[@]}" --servidor "$standby1" --json "$out/b.json" --pdf "$out/b.pdf" \
  >"$scratch/always.out" 2>"$scratch/always.err" || status=$?
kill "$churner"
wait "$churner" 2>/dev/null || true
ended always 1 "when every run conflicts"
told "$scratch/always.err" "cancelou o relatório de novo por um conflito com a recuperação" \
  "no message for a report cancelled twice"
[ -z "$(ls -A "$out")" ] || { ls -la "$out" >&2; fail "a report cancelled twice left files"; }

# One conflict while a batch on the standby alone runs: the report cancelled
# runs again; the batch's shared snapshot, held by the parent's session on
# the standby, goes with the conflict too, so the reports that could not
# read it run once more at moments of their own. Every one is written.
four_dates=31/01/2026,28/02/2026,31/03/2026,30/04/2026
out=$scratch/batch-conflict
while_held batch-conflict 1 conflict_once -- balanco --empresa 1 --datas "$four_dates" --saida "$out" --json \
  --jobs 2 --servidores "$standby1"
ended batch-conflict 0 "after a conflict in a batch"
told "$scratch/batch-conflict.err" "4 gravados, 0 sem dados, 0 com falha" \
  "not every report written after a conflict in a batch"
told "$scratch/batch-conflict.err" "roda mais uma vez" "no word of the reports run again in the batch"
# A worker's failure is told by its last word, not by a retry it announced.
! grep -q "falhou depois.*rodando de novo)" "$scratch/batch-conflict.err" ||
  { cat "$scratch/batch-conflict.err" >&2; fail "a failure is told by the worker's retry notice"; }
same_figures "$scratch/primary.json" "$out/CTB004_1_2026-03-31.json" >/dev/null ||
  fail "a report of the batch that met a conflict differs from the primary's"

# The only server of a batch restarted while its reports run: the reports
# whose sessions ended run once more when it is back; every one is written.
# The standby still waits for its queries, so that only the restart ends them.
out=$scratch/restart
while_held restart 1 "$root/scripts/pg" standby restart 1 -- balanco --empresa 1 --datas "$four_dates" \
  --saida "$out" --json --jobs 2 --servidores "$standby1"
ended restart 0 "after a restart"
told "$scratch/restart.err" "encerrou a sessão durante .* roda mais uma vez quando ele voltar" "no word of the restart"
told "$scratch/restart.err" "4 gravados, 0 sem dados, 0 com falha" "not every report written after a restart"
for f in "$out"/*.json; do python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$f" || fail "$f is not whole"; done
same_figures "$scratch/primary.json" "$out/CTB004_1_2026-03-31.json" >/dev/null ||
  fail "a report run again after the restart differs from the primary's"

# A standby promoted while a batch runs over two: named, its remaining
# reports read on the other, and every output read on a standby says so.
start_standby 2
replayed 2
standby2=$(server_of 2)
out=$scratch/promote
while_held promote 2 "$root/scripts/pg" standby promote 2 -- balanco --empresa 1 \
  --datas "$four_dates",31/05/2026,30/06/2026 --saida "$out" --json --jobs 2 --servidores "$standby1,$standby2"
ended promote 0 "after a promotion"
told "$scratch/promote.err" "deixou de ser um servidor em espera durante o lote" "the promoted server is not named"
told "$scratch/promote.err" "6 gravados, 0 sem dados, 0 com falha" "not every report written after a promotion"
python3 - "$out" <<'PY'
import json, pathlib, sys
files = list(pathlib.Path(sys.argv[1]).glob("*.json"))
assert len(files) == 6, files
for f in files:
    source = json.load(open(f))["servidor"]
    assert source["em_recuperacao"] is True, (f.name, source)
PY
# Read on it now, a report says it was read on a primary, with no replay:
# the server still knows where its recovery ended, but nothing replays.
expect_status 0 "$ctb_report" "${report[@]}" --servidor "$standby2" --json "$scratch/promoted.json"
python3 - "$scratch/promoted.json" <<'PY'
import json, sys
source = json.load(open(sys.argv[1]))["servidor"]
assert source["em_recuperacao"] is False and source["posicao_replay"] is None, source
assert source["ultima_transacao_replay"] is None, source
PY
echo "PASS replica failures"
