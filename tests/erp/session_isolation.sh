#!/usr/bin/env bash
# The current company, the hand-over rows, and the pending and recorded
# accounting inconsistencies belong to the session that set them: another
# session, at the same time, sees none of them and cannot delete them.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=${ZEPRA_SOURCE_DIR:-$(cd "$here/../.." && pwd)}
. "$here/lib.sh"

db=$(erp_test_db_name session_isolation)
trap 'erp_drop_db "$db"' EXIT
erp_db_from_template "$db"

fifo=$(mktemp -u); mkfifo "$fifo"
out=$(mktemp)
trap 'erp_drop_db "$db"; rm -f "$fifo" "$out"' EXIT

# Session A stays open while session B looks.
psql -X -q -At -v ON_ERROR_STOP=1 -d "$db" <"$fifo" >"$out" &
a=$!
exec 3>"$fifo"
echo "CALL zepra.pkg_zepra_set_empresa(5);" >&3
echo "INSERT INTO zepra.zepra_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '3', 1);" >&3
echo "CALL zepra_fis.pkg_inconsistencia_contabil_registra_inconsistencia(1, '2026-03-02', 10, 'NF', '1', 'x');" >&3
echo "SELECT 'A ' || zepra.pkg_zepra_get_empresa();" >&3
for _ in $(seq 1 600); do grep -q '^A ' "$out" && break; sleep 0.1; done
grep -qx 'A 5' "$out" || fail "session A does not read back its own company: $(cat "$out")"

b=$(psql -X -q -At -v ON_ERROR_STOP=1 -d "$db" <<'SQL'
SELECT coalesce(zepra.pkg_zepra_get_empresa()::text, 'null');
CALL zepra_fis.pkg_inconsistencia_contabil_grava_inconsistencia();
SELECT count(*) FROM zepra_fis.inconsistencia_contabilizacao;
CALL zepra_fis.pkg_inconsistencia_contabil_zera_inconsistencia();
SELECT count(*) FROM zepra.zepra_session;
DELETE FROM zepra.zepra_session WHERE name LIKE '*BDE*%';
SQL
)
[ "$b" = $'null\n0\n0' ] || fail "session B sees session A's state: $b"

# A's pending inconsistencies survived B's reset.
echo "CALL zepra_fis.pkg_inconsistencia_contabil_grava_inconsistencia();" >&3
echo "SELECT 'A rows ' || count(*) FROM zepra_fis.inconsistencia_contabilizacao;" >&3
echo "SELECT 'A hand-over ' || count(*) FROM zepra.zepra_session;" >&3
exec 3>&-
wait $a
grep -qx 'A rows 1' "$out" || fail "session A lost its pending inconsistencies: $(cat "$out")"
grep -qx 'A hand-over 1' "$out" || fail "session B deleted session A's hand-over rows: $(cat "$out")"
echo "PASS session isolation"
