# Shared by the command-line tests: the demo database that scripts/test loads,
# the installation settings it wrote, a scratch folder removed on exit, and
# small assertions that name what failed.
set -euo pipefail
ctb_report=${1:?path of ctb-report}
settings=${ZEPRA_SOURCE_DIR:?}/var/zepra/zepra.ini
source "${ZEPRA_SOURCE_DIR:?}/tests/support/skip.sh"
[ -f "$settings" ] || skip "no installation settings at $settings (run scripts/test)"
# What a test makes outside its scratch folder is undone when it ends, the
# last made first, each step whatever became of the others: at_exit 'step'.
exit_steps=()
at_exit() { exit_steps=("$1" "${exit_steps[@]}"); }
run_exit_steps() {
  local step
  set +e
  for step in "${exit_steps[@]}"; do eval "$step" >/dev/null 2>&1; done
}
trap run_exit_steps EXIT
scratch=$(mktemp -d)
at_exit 'rm -rf "$scratch"'
# ctb-report speaks the installation's language, else the environment's;
# these tests read its English, whatever the machine's locale. (Settings
# a test writes for itself name none, and the environment then says
# Portuguese.)
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES
cp "$settings" "$scratch/zepra.ini"
printf '\n[interface]\nlanguage=en\n' >>"$scratch/zepra.ini"
settings=$scratch/zepra.ini
export ZEPRA_SETTINGS=$settings

fail() { echo "FAIL: $*" >&2; exit 1; }
# A program's messages (FILE) say PATTERN (grep's), else they are shown and
# the test fails with MESSAGE.
told() { # FILE PATTERN MESSAGE
  grep -q -- "$2" "$1" || { cat "$1" >&2; fail "$3"; }
}
# Waits for a condition, a tenth of a second at a time, for up to a minute.
patiently() {
  local _
  for _ in $(seq 1 600); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
# Two JSON outputs name the same figures, byte for byte, whatever moment of
# the database and whatever server each names: two runs read at two moments,
# perhaps on two servers.
without_moment() { sed -E 's/,"momento":("[^"]*"|null)//; s/,"servidor":\{[^}]*\}//' "$1"; }
same_figures() { cmp <(without_moment "$1") <(without_moment "$2"); }
expect_status() { # expected, then the command
  local expected=$1; shift
  set +e; "$@" >"$scratch/out" 2>"$scratch/err"; local status=$?; set -e
  [ "$status" -eq "$expected" ] || { cat "$scratch/err" >&2; fail "exit $status, expected $expected: $*"; }
}

# A database of the test's own, loaded with the demo data, and installation
# settings that point at it (ZEPRA_SETTINGS is switched to them). Dropped on
# exit. For what the shared demo database must not see: rows added, routines
# replaced.
private_database() { # name
  private_db=$1
  "$ZEPRA_SOURCE_DIR/scripts/erp-db" "$private_db" --scale 1 \
    --role-password-file "$ZEPRA_SOURCE_DIR/var/zepra/role-password" >"$scratch/erp-db.log" 2>&1 ||
    { cat "$scratch/erp-db.log" >&2; fail "could not load database $private_db"; }
  at_exit 'psql -X -q -d postgres -v d="$private_db" <<<"DROP DATABASE IF EXISTS :\"d\" WITH (FORCE)"'
  sed "s/^server=.*/server=dbname=$private_db/" "$settings" >"$scratch/private.ini"
  export ZEPRA_SETTINGS=$scratch/private.ini
}
private_sql() { psql -X -q -v ON_ERROR_STOP=1 -d "$private_db" "$@"; }

# Every sheet of a workbook as tab-separated text, formulas recalculated on
# loading (the profile's setting), cells as shown: <folder>/<book>-<sheet>.csv.
sheets() { # workbook, output folder
  local soffice profile=$scratch/lo-profile
  soffice=$(command -v soffice || command -v libreoffice || true)
  [ -n "$soffice" ] || skip "LibreOffice is not installed (scripts/deps installs it)"
  mkdir -p "$profile/user" "$2"
  cp "$ZEPRA_SOURCE_DIR/tests/support/recalculate-on-load.xcu" "$profile/user/registrymodifications.xcu"
  "$soffice" -env:UserInstallation="file://$profile" --headless \
    --convert-to 'csv:Text - txt - csv (StarCalc):9,34,76,1,,0,true,true,true,false,false,-1' \
    --outdir "$2" "$1" >/dev/null 2>&1
}
