#!/usr/bin/env bash
# The shared library's dynamic symbol table defines exactly the four entry
# points the host looks up by name, and nothing else of the library's own.
set -euo pipefail
lib=${1:?path of libzepractb.so}
defined=$(nm -D --defined-only "$lib" | awk '{ print $3 }' | sort)
expected=$(printf '%s\n' DBSync Ex_F_RBalancoPatrimonialFinanceiro Ex_F_RDemonstrativoResultadoExercicio LibExit | sort)
if [ "$defined" != "$expected" ]; then
  echo "FAIL: defined dynamic symbols differ from the four entry points:" >&2
  diff <(echo "$expected") <(echo "$defined") >&2 || true
  exit 1
fi
echo "exports: exactly the four entry points"
