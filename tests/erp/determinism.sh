#!/usr/bin/env bash
# The demo data is deterministic: two loads at the same scale hold the same
# rows, table by table; the demo also covers every report line
# (demo_coverage.sql).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=${ZEPRA_SOURCE_DIR:-$(cd "$here/../.." && pwd)}
. "$here/lib.sh"

a=$(erp_test_db_name determinism_a)
b=$(erp_test_db_name determinism_b)
trap 'erp_drop_db "$a"; erp_drop_db "$b"' EXIT
"$root/scripts/erp-db" "$a" --scale 1 >/dev/null
"$root/scripts/erp-db" "$b" --scale 1 >/dev/null
sum_a=$(psql -X -q -d "$a" -f "$here/checksum.sql")
sum_b=$(psql -X -q -d "$b" -f "$here/checksum.sql")
[ -n "$sum_a" ] && [ "$sum_a" = "$sum_b" ] || fail "two loads at scale 1 differ: $sum_a vs $sum_b"
psql -X -q -v ON_ERROR_STOP=1 -d "$a" -f "$here/demo_coverage.sql"
echo "PASS determinism and coverage"
