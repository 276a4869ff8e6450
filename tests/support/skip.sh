# Sourced by the script tests. skip REASON ends a test that cannot run here
# with the exit status ctest counts as skipped (77); where the run promises
# everything is in place (scripts/test sets ZEPRA_NO_SKIP), the same reason
# fails the test instead, so that a green run never hides an untested part.
skip() {
  if [ -n "${ZEPRA_NO_SKIP:-}" ]; then
    echo "FAIL: cannot run here: $*" >&2
    exit 1
  fi
  echo "SKIP: $*"
  exit 77
}
