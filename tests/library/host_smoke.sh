#!/usr/bin/env bash
# The host stand-in end to end: it logs in with the installation settings,
# enables the role, writes the hand-over rows, loads the built library by
# file name, hands the session over, tears the library down and exits.
set -euo pipefail
host=${1:?path of zepra-host}
settings=${ZEPRA_SOURCE_DIR:?}/var/zepra/zepra.ini
source "${ZEPRA_SOURCE_DIR:?}/tests/support/skip.sh"
[ -f "$settings" ] || skip "no installation settings at $settings (run scripts/test)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# In each interface language of the installation ([host] language), the
# host's own words are in it: its help, the hand-over done, and a library
# that is not there (a clear failure, not a crash).
while IFS='|' read -r language help done missing; do
  sed "/^\[host\]/,\$d" "$settings" >"$scratch/host-$language.ini"
  printf '[host]\nlanguage=%s\n' "$language" >>"$scratch/host-$language.ini"
  export ZEPRA_SETTINGS=$scratch/host-$language.ini
  out=$("$host" --help 2>&1) || { echo "$out" >&2; echo "FAIL: zepra-host --help (language $language)" >&2; exit 1; }
  grep -qF -- "$help" <<<"$out" || { echo "$out" >&2; echo "FAIL: help not in language $language" >&2; exit 1; }
  out=$("$host" --smoke 2>&1) || { echo "$out" >&2; echo "FAIL: zepra-host --smoke (language $language)" >&2; exit 1; }
  grep -qF -- "$done" <<<"$out" || { echo "$out" >&2; echo "FAIL: no hand-over in language $language" >&2; exit 1; }
  set +e
  out=$("$host" --smoke --library /nonexistent/libzepractb.so 2>&1); status=$?
  set -e
  [ "$status" -eq 1 ] || { echo "$out" >&2; echo "FAIL: exit $status for a missing library" >&2; exit 1; }
  grep -qF -- "$missing" <<<"$out" || { echo "$out" >&2; echo "FAIL: missing library not told in language $language" >&2; exit 1; }
done <<CASES
1|Entrega a sessão à biblioteca|sessão entregue à biblioteca|Não foi possível carregar a biblioteca de relatórios: /nonexistent/libzepractb.so
2|Entrega la sesión a la biblioteca|sesión entregada a la biblioteca|No se pudo cargar la biblioteca de informes: /nonexistent/libzepractb.so
3|Hands the session over to the library|session handed over to the library|Cannot load the report library: /nonexistent/libzepractb.so
CASES
export ZEPRA_SETTINGS=$settings

# Settings it cannot use stop it before it connects, naming the file and the
# entry; the role password file is read exactly as the library reads it.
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
