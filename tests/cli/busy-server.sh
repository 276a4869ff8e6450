#!/usr/bin/env bash
# A batch on a server that turns logins away: a worker refused for too many
# connections starts again after a pause, and every report is written.
source "$(dirname "$0")/common.sh"
login="zepra_t_busy_$$"
# Dropped once its database is gone.
at_exit 'psql -X -q -d postgres -v login="$login" <<<"DROP ROLE IF EXISTS :\"login\""'
private_database "zepra_t_busy_$$"
# A login of the ERP's kind (a member of its role, seeing company 1) that
# the database lets in twice at a time: the parent's session and one
# worker. Superusers pass any such limit, so the test's usual login would not.
psql -X -q -v ON_ERROR_STOP=1 -d "$private_db" -v login="$login" <<'SQL'
CREATE ROLE :"login" LOGIN IN ROLE zepra_user;
INSERT INTO zepra.usuario_empresa (usuario, codigo_empresa) VALUES (:'login', 1);
SQL
psql -X -q -d postgres -v d="$private_db" <<<'ALTER DATABASE :"d" CONNECTION LIMIT 2'
sed -i "/^user=/d; s/^\[database\]$/[database]\nuser=$login/" "$ZEPRA_SETTINGS"

out=$scratch/out-dir
expect_status 0 "$ctb_report" balanco --empresa 1 --fins-de-mes 01/2026-04/2026 --saida "$out" --json --jobs 4
for day in 2026-01-31 2026-02-28 2026-03-31 2026-04-30; do
  [ -s "$out/CTB004_1_$day.json" ] || { cat "$scratch/err" >&2; fail "the report of $day was not written"; }
done
told "$scratch/err" "4 written, 0 without data, 0 failed" "summary"
echo "busy server: ok"
