# Shared by the command-line tests: the demo database that scripts/test loads,
# the installation settings it wrote, a scratch folder removed on exit, and
# small assertions that name what failed.
set -euo pipefail
ctb_report=${1:?path of ctb-report}
settings=${ZEPRA_SOURCE_DIR:?}/var/zepra/zepra.ini
source "${ZEPRA_SOURCE_DIR:?}/tests/support/skip.sh"
[ -f "$settings" ] || skip "no installation settings at $settings (run scripts/test)"
export ZEPRA_SETTINGS=$settings
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
expect_status() { # expected, then the command
  local expected=$1; shift
  set +e; "$@" >"$scratch/out" 2>"$scratch/err"; local status=$?; set -e
  [ "$status" -eq "$expected" ] || { cat "$scratch/err" >&2; fail "exit $status, expected $expected: $*"; }
}
