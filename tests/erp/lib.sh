# Helpers shared by the erp tests (sourced).

# The project's cluster unless the environment names a server already.
if [ -z "${PGHOST:-}" ]; then
  eval "$("${root:?}/scripts/pg" env)"
  "$root/scripts/pg" start
fi
export PGOPTIONS="${PGOPTIONS:-} -c client_min_messages=warning"

# A database name of this test run: the test's name and the process id, so
# that tests running at once never meet.
erp_test_db_name() { echo "zepra_t_${1//[^a-z0-9_]/_}_$$"; }

erp_db_from_template() {
  local template=${ZEPRA_TEST_TEMPLATE:-zepra_template}
  if ! psql -X -Atq -d postgres -v t="$template" <<<"SELECT 1 FROM pg_database WHERE datname = :'t'" | grep -q 1; then
    echo "the template database $template is missing: run scripts/erp-db $template --empty" >&2
    return 1
  fi
  psql -X -q -v ON_ERROR_STOP=1 -d postgres -v db="$1" -v t="$template" <<<'CREATE DATABASE :"db" TEMPLATE :"t";'
}

erp_drop_db() {
  psql -X -q -d postgres -v db="$1" <<<'DROP DATABASE IF EXISTS :"db" WITH (FORCE);' >/dev/null 2>&1 || true
}

fail() { echo "FAIL: $*" >&2; exit 1; }
