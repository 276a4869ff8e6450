#!/usr/bin/env bash
# The role password never reaches the server's log: with every statement,
# every duration and every debug message logged for a database of the test's
# own, ctb-report's login and the host's hand-over to the library leave no
# trace of it there, while the log shows that logging was on and the role
# was enabled by a proof.
set -euo pipefail
ctb_report=${1:?path of ctb-report}
host=${2:?path of zepra-host}
root=${ZEPRA_SOURCE_DIR:?}
fail() { echo "FAIL: $*" >&2; exit 1; }

log=$("$root/scripts/pg" log)
source "$root/tests/support/skip.sh"
[ -f "$log" ] || skip "no server log at $log"
db=zepra_t_password_log_$$
scratch=$(mktemp -d)
cleanup() {
  psql -X -q -d postgres -c 'ALTER SYSTEM RESET log_connections' -c 'SELECT pg_reload_conf()' >/dev/null 2>&1 || true
  psql -X -q -d postgres -v db="$db" <<<'DROP DATABASE IF EXISTS :"db" WITH (FORCE);' >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT

psql -X -q -v ON_ERROR_STOP=1 -d postgres -v db="$db" <<'SQL'
CREATE DATABASE :"db" TEMPLATE zepra_template;
ALTER DATABASE :"db" SET log_statement = 'all';
ALTER DATABASE :"db" SET log_min_duration_statement = 0;
ALTER DATABASE :"db" SET log_parameter_max_length = -1;
ALTER DATABASE :"db" SET log_parameter_max_length_on_error = -1;
ALTER DATABASE :"db" SET log_min_messages = debug5;
ALTER DATABASE :"db" SET log_error_verbosity = verbose;
SQL
# Connection logging is read when a session starts, from the server's own
# settings only: on for the server while the test runs.
psql -X -q -v ON_ERROR_STOP=1 -d postgres -c 'ALTER SYSTEM SET log_connections = on' -c 'SELECT pg_reload_conf()' >/dev/null
for _ in $(seq 600); do
  [ "$(psql -X -Atq -d postgres -c 'SHOW log_connections')" = on ] && break
  sleep 0.1
done
# A password with characters that COPY's text format escapes.
secret="Senha\\Papel	$(head -c 9 /dev/urandom | base64 | tr -d '/+=')"
# Readable by its owner only, or the programs refuse it.
(umask 077 && printf '%s\n' "$secret" >"$scratch/role-password")
printf '%s\n' "$secret" | psql -X -q -v ON_ERROR_STOP=1 -d "$db" --single-transaction \
  -f "$root/erp/admin/set-role-password.sql" >/dev/null
cat >"$scratch/zepra.ini" <<INI
[database]
server=dbname=$db
role_password_file=$scratch/role-password
default_company=1
INI
export ZEPRA_SETTINGS=$scratch/zepra.ini

start=$(( $(stat -c %s "$log") + 1 ))
# ctb-report logs in and enables the role; whether the empty database has
# the company does not matter here.
"$ctb_report" balanco --empresa 1 --data-base 31/03/2026 --json "$scratch/out.json" >"$scratch/cli.out" 2>&1 || true
grep -q 'senha\|password\|28P01' "$scratch/cli.out" && fail "ctb-report could not enable the role: $(cat "$scratch/cli.out")"
"$host" --smoke >"$scratch/host.out" 2>&1 || fail "zepra-host --smoke: $(cat "$scratch/host.out")"
sleep 0.5
tail -c +"$start" "$log" >"$scratch/server.log"

[ "$(grep -c 'set_role_zepra_user' "$scratch/server.log")" -ge 2 ] ||
  fail "the log does not show both logins (is statement logging on?): $(tail -n 20 "$scratch/server.log")"
grep -q 'duration:' "$scratch/server.log" || fail "duration logging is not on"
grep -q 'desafio_papel' "$scratch/server.log" || fail "the role's challenge is not in the log"
grep -q 'DEBUG' "$scratch/server.log" || fail "debug logging is not on"
grep -q 'connection authorized' "$scratch/server.log" || fail "connection logging is not on"
# The password whole, and each of its two halves (an escaped form would
# still show them).
for piece in "$secret" "${secret%%	*}" "${secret#*	}"; do
  ! grep -qF -- "$piece" "$scratch/server.log" || fail "the server log holds the role password"
done
echo "PASS the role password stays out of the server log"
