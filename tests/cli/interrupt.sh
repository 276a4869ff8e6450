#!/usr/bin/env bash
# Ctrl+C (SIGINT) and SIGTERM while statements run on the server, for one
# report, a batch with workers running at once and a comparison with its
# months in workers: the statements are cancelled on the server (its log
# shows each one cancelled, and no backend is left busy or connected), no
# file is left, finished or not, and the exit status is 130. The statements
# are made slow on purpose: in a database of the test's own the
# average-cost routine, which the stock statements call for every material,
# sleeps before it answers. How long anything takes is not asserted: a
# loaded machine may take its time, and every wait below gives up only
# after a minute.
source "$(dirname "$0")/common.sh"
command -v psql >/dev/null || skip "psql is missing"
log=$("$ZEPRA_SOURCE_DIR/scripts/pg" log)
[ -r "$log" ] || skip "no server log at $log"

private_database "cli_interrupt_$$"
private_sql <<'SQL'
ALTER FUNCTION zepra_mat.custo_medio(numeric, date, numeric) RENAME TO custo_medio_sem_espera;
CREATE FUNCTION zepra_mat.custo_medio(p_material numeric, p_data date, p_empresa numeric)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  PERFORM pg_sleep(0.5);
  RETURN zepra_mat.custo_medio_sem_espera(p_material, p_data, p_empresa);
END $$;
GRANT EXECUTE ON FUNCTION zepra_mat.custo_medio(numeric, date, numeric) TO zepra_user;
SQL

backends() { # state filter: how many backends of the database, other than psql's own
  psql -X -Atq -d postgres -v d="$private_db" -v s="$1" <<<"
    select count(*) from pg_stat_activity
     where datname = :'d' and pid <> pg_backend_pid() and (state = :'s' or :'s' = 'any')"
}
sleeping() {
  psql -X -Atq -d postgres -v d="$private_db" <<<"
    select count(*) from pg_stat_activity where datname = :'d' and wait_event = 'PgSleep'"
}
busy_pids() { # the backends running a statement of the report now
  psql -X -Atq -d postgres -v d="$private_db" <<<"
    select pid from pg_stat_activity
     where datname = :'d' and pid <> pg_backend_pid() and state = 'active'"
}

# signal | statements running at once when it comes | what | command
cases=(
  "INT|1|one report|dre --empresa 1 --de 01/03/2026 --ate 31/03/2026 --pdf OUT/CTB003.pdf --json OUT/CTB003.json"
  "INT|2|a batch, two at once|dre --empresa 1,2 --meses 01/2026-03/2026 --saida OUT --pdf --json --xlsx --jobs 2"
  "TERM|3|a comparison, three months at once|dre --comparativo --empresa 1 --meses 01/2026-03/2026 --json OUT/c.json --pdf OUT/c.pdf --jobs 3"
  "INT|2|a balance-sheet batch|balanco --empresa 1 --fins-de-mes 01/2026-02/2026 --saida OUT --pdf --json --jobs 2"
)
n=0
for case in "${cases[@]}"; do
  IFS='|' read -r signal running what command <<<"$case"
  n=$((n + 1))
  out=$scratch/out$n
  mkdir -p "$out"
  read -ra args <<<"${command//OUT/$out}"
  "$ctb_report" "${args[@]}" >"$scratch/stdout" 2>"$scratch/stderr" &
  pid=$!
  all_asleep() {
    kill -0 "$pid" 2>/dev/null || { cat "$scratch/stderr" >&2; fail "$what: ended before its statements slept"; }
    [ "$(sleeping)" -ge "$running" ]
  }
  patiently all_asleep || fail "$what: $running statement(s) never ran at once"
  # And no more than --jobs allows (the batch has six reports to run): the
  # most seen over a second, as a statement is briefly awake between sleeps.
  most=0
  for _ in $(seq 1 10); do
    now=$(sleeping); [ "$now" -gt "$most" ] && most=$now
    sleep 0.1
  done
  [ "$most" -eq "$running" ] || fail "$what: $most statements at once, expected $running"
  read -ra busy <<<"$(busy_pids | tr '\n' ' ')"
  [ "${#busy[@]}" -ge "$running" ] || fail "$what: ${#busy[@]} backend(s) busy, expected $running"
  log_start=$(($(stat -c %s "$log") + 1))
  kill -"$signal" "$pid"
  set +e; wait "$pid"; status=$?; set -e
  [ "$status" -eq 130 ] || { cat "$scratch/stderr" >&2; fail "$what: exit $status after SIG$signal, expected 130"; }
  # Cancelled on the server, not waited out: the server itself says so for
  # every statement that was running, and none was left to run on.
  tail -c +"$log_start" "$log" >"$scratch/server.log"
  for backend in "${busy[@]}"; do
    grep -Eq "\[$backend\] ERROR: +canceling statement due to user request" "$scratch/server.log" ||
      fail "$what: backend $backend's statement was not cancelled: $(grep -F "[$backend]" "$scratch/server.log")"
  done
  left=$(ls -A "$out")
  [ -z "$left" ] || fail "$what: files left behind: $left"
  no_backend() { [ "$(backends any)" -eq 0 ]; }
  patiently no_backend || true
  [ "$(backends active)" -eq 0 ] || fail "$what: a backend is still busy: $(backends active)"
  [ "$(backends any)" -eq 0 ] || fail "$what: backends still connected: $(backends any)"
  echo "$what: SIG$signal cancelled ${#busy[@]} statement(s) on the server, exit 130, no file, no backend left"
done
