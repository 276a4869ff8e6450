#!/usr/bin/env bash
# The host stand-in end to end: it logs in with the installation settings,
# enables the role, writes the hand-over rows, loads the built library by
# file name, hands the session over, tears the library down and exits.
set -euo pipefail
host=${1:?path of zepra-host}
settings=${ZEPRA_SOURCE_DIR:?}/var/zepra/zepra.ini
source "${ZEPRA_SOURCE_DIR:?}/tests/support/skip.sh"
[ -f "$settings" ] || skip "no installation settings at $settings (run scripts/test)"
export ZEPRA_SETTINGS=$settings
out=$("$host" --smoke 2>&1) || { echo "$out" >&2; echo "FAIL: zepra-host --smoke" >&2; exit 1; }
grep -q "session handed over" <<<"$out" || { echo "$out" >&2; echo "FAIL: no hand-over" >&2; exit 1; }

# A library that is not there is a clear failure, not a crash.
set +e
out=$("$host" --smoke --library /nonexistent/libzepractb.so 2>&1); status=$?
set -e
[ "$status" -eq 1 ] || { echo "$out" >&2; echo "FAIL: exit $status for a missing library" >&2; exit 1; }
grep -q "Cannot load the report library" <<<"$out" || { echo "$out" >&2; exit 1; }
# Settings it cannot use stop it before it connects, naming the file and the
# entry; the role password file is read exactly as the library reads it.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf '[database]\nserver=dbname=x\nrole_password_file=%s\n' "$scratch/absent" >"$scratch/no-password.ini"
printf '[database]\nuser=u\n' >"$scratch/no-server.ini"
while IFS='|' read -r file pattern; do
  set +e
  out=$(ZEPRA_SETTINGS=$scratch/$file PGHOST=/nonexistent "$host" --smoke 2>&1); status=$?
  set -e
  [ "$status" -eq 1 ] || { echo "$out" >&2; echo "FAIL: exit $status for settings $file" >&2; exit 1; }
  grep -q -- "$pattern" <<<"$out" || { echo "$out" >&2; echo "FAIL: no clear message for settings $file" >&2; exit 1; }
  ! grep -qi 'connect' <<<"$out" || { echo "$out" >&2; echo "FAIL: settings $file: a connection was tried" >&2; exit 1; }
done <<CASES
absent.ini|configuração \"$scratch/absent.ini\" não existe
no-server.ini|Falta a entrada \[database\] server
no-password.ini|senha do papel \"$scratch/absent\"
CASES
echo "host: all checks passed"
