#!/usr/bin/env bash
# A host written in C hands the library a connection whose session the
# server has ended. DBSync must report it (the error dialog says the
# connection was lost) and return; the host goes on to LibExit and ends
# normally. Runs on a virtual X display so that the dialog can be answered
# with the keyboard, as a user would, and photographed.
set -euo pipefail
c_host=${1:?path of the C host}
library=${2:?path of libzepractb.so}
fail() { echo "FAIL: $*" >&2; exit 1; }
source "${ZEPRA_SOURCE_DIR:?}/tests/support/skip.sh"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps)"
done
psql -X -At -d postgres -c 'select 1' >/dev/null 2>&1 || skip "no server"

scratch=$(mktemp -d)
# A display number of its own: Xvfb picks a free one and says which.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
host_pid=
cleanup() {
  [ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
for _ in $(seq 600); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=:$(head -n 1 "$scratch/display")
unset QT_QPA_PLATFORM

"$c_host" "$library" "dbname=${PGDATABASE:-postgres}" >"$scratch/out" 2>"$scratch/err" &
host_pid=$!
# The error dialog ("Mensagem") appears; Enter closes it.
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Mensagem$' | head -n 1) ||
  fail "no error dialog appeared: $(cat "$scratch/err")"
if [ -n "${ZEPRA_SCREENSHOT_DIR:-}" ] && command -v import >/dev/null; then
  import -window root "$ZEPRA_SCREENSHOT_DIR/c_host_lost_connection.png" || true
fi
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.3
xdotool key --clearmodifiers Return
set +e
timeout 60 tail --pid="$host_pid" -f /dev/null
wait "$host_pid"; status=$?
set -e
host_pid=
[ "$status" -eq 0 ] || fail "the C host ended with status $status: $(cat "$scratch/err")"
grep -q 'returned from DBSync' "$scratch/out" || fail "DBSync did not return"
grep -q 'returned from LibExit' "$scratch/out" || fail "LibExit did not return"
echo "PASS the C host survived a dead connection"
