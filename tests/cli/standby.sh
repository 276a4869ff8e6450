#!/usr/bin/env bash
# Both reports on a hot standby of the project's cluster: they enable the
# role and read their statements without writing anything, and give the same
# JSON as on the primary (but for the moment each read) once the standby has
# replayed what the primary had.
# With every statement, duration and debug message logged, the standby's log
# shows the role proven and holds no trace of the password.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/standbys.sh"
root=$ZEPRA_SOURCE_DIR

start_standby 1
standby_log=$("$root/scripts/pg" standby log 1)

private_database "zepra_t_standby_$$"
private_sql <<'SQL'
DO $$ BEGIN
  EXECUTE format('ALTER DATABASE %I SET log_statement = %L', current_database(), 'all');
  EXECUTE format('ALTER DATABASE %I SET log_min_duration_statement = 0', current_database());
  EXECUTE format('ALTER DATABASE %I SET log_min_messages = debug5', current_database());
END $$;
SQL

replayed 1

primary_settings=$ZEPRA_SETTINGS
standby_settings=$scratch/standby.ini
on 1 sh -c 'sed "s|^server=|server=host=$PGHOST port=$PGPORT |" "$1"' _ "$primary_settings" >"$standby_settings"

start=$(( $(stat -c %s "$standby_log" 2>/dev/null || echo 0) + 1 ))
for report in "dre --empresa 1 --de 01/03/2026 --ate 31/03/2026" "balanco --empresa 2 --data-base 31/03/2026"; do
  name=${report%% *}
  # shellcheck disable=SC2086
  ZEPRA_SETTINGS=$primary_settings expect_status 0 "$ctb_report" $report --json "$scratch/$name.primary.json"
  # shellcheck disable=SC2086
  ZEPRA_SETTINGS=$standby_settings expect_status 0 "$ctb_report" $report --json "$scratch/$name.standby.json"
  same_figures "$scratch/$name.primary.json" "$scratch/$name.standby.json" >/dev/null ||
    fail "$name: the standby's JSON differs from the primary's"
  grep -q '"linhas"\|"relatorio"' "$scratch/$name.standby.json" || fail "$name: no report in the JSON"
done

# The installation's report server: ctb-report reads there, whatever the
# ERP's server is (here one that does not exist, so a report read anywhere
# else would fail).
report_settings=$scratch/report-server.ini
on 1 sh -c 'sed "s|^server=\\(.*\\)|server=dbname=zepra_t_no_such_erp\\nreport_server=host=$PGHOST port=$PGPORT \\1|" "$1"' _ "$primary_settings" >"$report_settings"
ZEPRA_SETTINGS=$report_settings expect_status 0 "$ctb_report" balanco --empresa 2 --data-base 31/03/2026 \
  --json "$scratch/balanco.report-server.json"
same_figures "$scratch/balanco.primary.json" "$scratch/balanco.report-server.json" >/dev/null ||
  fail "the report server's JSON differs from the primary's"

# Every output names the server it was read on, the standby's how far it had
# replayed: the PDF's footer, the workbook's properties, the CSV heading
# rows, as the JSON does. None carries the connection string it was given.
ZEPRA_SETTINGS=$standby_settings expect_status 0 "$ctb_report" dre --empresa 1 --de 01/03/2026 --ate 31/03/2026 \
  --json "$scratch/all.json" --pdf "$scratch/all.pdf" --xlsx "$scratch/all.xlsx" --csv "$scratch/all.csv"
pdftotext -layout "$scratch/all.pdf" "$scratch/all.txt"
mkdir "$scratch/all-xlsx" && unzip -q "$scratch/all.xlsx" -d "$scratch/all-xlsx"
python3 - "$scratch/all.json" "$scratch/all.txt" "$scratch/all-xlsx/docProps/custom.xml" "$scratch"/all*.csv <<'PY'
import csv, json, re, sys
source = json.load(open(sys.argv[1]))["servidor"]
assert source["em_recuperacao"] is True, source
server, lsn, last = source["nome"], source["posicao_replay"], source["ultima_transacao_replay"]
pages = open(sys.argv[2]).read().split("\f")
pages = [p for p in pages if p.strip()]
for n, page in enumerate(pages, 1):
    flat = " ".join(page.split())
    assert f"Lido em: {server} (servidor em espera; posição de replay {lsn}; última transação reproduzida {last})" in flat, (n, flat[-400:])
props = dict(re.findall(r'name="([^"]+)"[^>]*><vt:lpwstr>([^<]*)</vt:lpwstr>', open(sys.argv[3]).read()))
assert props.get("Lido em") == server and props.get("Posição de replay") == lsn \
    and props.get("Última transação reproduzida") == last, props
for name in sys.argv[4:]:
    head = list(csv.reader(open(name, encoding="utf-8-sig", newline=""), delimiter=";"))[:10]
    for row in (["Lido em:", server], ["Posição de replay:", lsn], ["Última transação reproduzida:", last]):
        assert row in head, (name, head)
PY
# On the primary the outputs name the server and nothing of a replay.
ZEPRA_SETTINGS=$primary_settings expect_status 0 "$ctb_report" balanco --empresa 2 --data-base 31/03/2026 \
  --pdf "$scratch/primary.pdf" --csv "$scratch/primary.csv"
pdftotext -layout "$scratch/primary.pdf" - | grep -q "Lido em: local:" || fail "the primary's PDF does not name its server"
! pdftotext "$scratch/primary.pdf" - | grep -q "replay" || fail "the primary's PDF speaks of a replay"
grep -q '^"Lido em:";"local:' "$scratch"/primary*.csv || fail "the primary's CSV does not name its server"

# Each JSON names the server it was read on; the standby's, how far it had
# replayed the primary's changes.
python3 - "$scratch/balanco.primary.json" "$scratch/balanco.standby.json" <<'PY'
import json, re, sys
primary = json.load(open(sys.argv[1]))["servidor"]
standby = json.load(open(sys.argv[2]))["servidor"]
assert primary["em_recuperacao"] is False and primary["posicao_replay"] is None, primary
assert standby["em_recuperacao"] is True, standby
assert re.fullmatch(r"[0-9A-F]+/[0-9A-F]+", standby["posicao_replay"]), standby
assert re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[-+]\d\d:\d\d", standby["ultima_transacao_replay"]), standby
assert primary["nome"] != standby["nome"], (primary, standby)
PY

# A standby further behind than the installation allows is refused, or read
# after a warning when the user asks for it. Replay is paused while the
# primary writes, so that the standby has received what it has not replayed.
on 1 psql -X -q -c 'SELECT pg_wal_replay_pause()' >/dev/null
private_sql -c "SELECT pg_switch_wal(); CREATE TABLE zepra_t_lag AS SELECT 1 AS x" >/dev/null
for _ in $(seq 100); do
  [ "$(on 1 psql -X -Atq -c 'SELECT pg_last_wal_receive_lsn() > pg_last_wal_replay_lsn()')" = t ] && break
  sleep 0.1
done
sleep 1.1
sed -i 's/^\[database\]$/[database]\nreport_max_lag=0/' "$standby_settings"
ZEPRA_SETTINGS=$standby_settings expect_status 1 "$ctb_report" balanco --empresa 2 --data-base 31/03/2026 \
  --json "$scratch/stale.json"
told "$scratch/err" "min behind the ERP's server" "no message for a stale standby"
[ ! -e "$scratch/stale.json" ] || fail "a stale standby was read"
ZEPRA_SETTINGS=$standby_settings expect_status 0 "$ctb_report" balanco --empresa 2 --data-base 31/03/2026 \
  --json "$scratch/stale.json" --aceitar-atraso
grep -q "min behind the ERP's server" "$scratch/err" || fail "no warning when a stale standby is read"
on 1 psql -X -q -c 'SELECT pg_wal_replay_resume()' >/dev/null

sleep 0.5
tail -c +"$start" "$standby_log" >"$scratch/standby-server.log"
grep -q 'desafio_papel' "$scratch/standby-server.log" ||
  fail "the standby's log does not show the role proven (is statement logging on?)"
grep -q 'DEBUG' "$scratch/standby-server.log" || fail "debug logging is not on on the standby"
! grep -q 'read-only transaction' "$scratch/standby-server.log" || fail "something tried to write on the standby"
password=$(cat "$root/var/zepra/role-password")
! grep -qF -- "$password" "$scratch/standby-server.log" || fail "the standby's log holds the role password"
# A batch spread over the primary, two standbys and a server that cannot be
# reached: every report is written, each on one of the three that answer,
# and each names its server.
start_standby 2
primary_server=$(server_here)
standby1_server=$(server_of 1)
standby2_server=$(server_of 2)
servers="$primary_server,$standby1_server,$standby2_server,host=/nonexistent port=1 dbname=x"
ZEPRA_SETTINGS=$primary_settings expect_status 0 "$ctb_report" balanco --empresa 2 --saida "$scratch/spread" --json \
  --datas 31/01/2026,28/02/2026,31/03/2026,30/04/2026,31/05/2026,30/06/2026,31/07/2026,31/08/2026 --jobs 2 \
  --servidores "$servers"
told "$scratch/err" "8 written, 0 without data, 0 failed" "the spread batch's summary"
told "$scratch/err" "does not answer" "the unreachable server is not named"
python3 - "$scratch/spread" <<'PY'
import json, pathlib, sys
names = {json.load(open(f))["servidor"]["nome"] for f in pathlib.Path(sys.argv[1]).glob("*.json")}
assert len(list(pathlib.Path(sys.argv[1]).glob("*.json"))) == 8
assert len(names) == 3, names
PY
same_figures "$scratch/balanco.primary.json" "$scratch/spread/CTB004_2_2026-03-31.json" >/dev/null ||
  fail "a report of the spread batch differs from the primary's"
# Without --servidores, the installation's numbered list: report_servers_2
# before report_servers_10, whatever order the file has them in.
listed_settings=$scratch/listed.ini
sed "s|^\[database\]$|[database]\nreport_servers_10=$standby2_server\nreport_servers_2=$standby1_server|" \
  "$primary_settings" >"$listed_settings"
ZEPRA_SETTINGS=$listed_settings expect_status 0 "$ctb_report" balanco --empresa 2 --saida "$scratch/listed" --json \
  --datas 31/01/2026,28/02/2026,31/03/2026,30/04/2026 --jobs 2
python3 - "$scratch/listed" "$(on 1 sh -c 'echo "$PGPORT"')" "$(on 2 sh -c 'echo "$PGPORT"')" <<'PY'
import json, pathlib, sys
ports = sorted({json.load(open(f))["servidor"]["nome"].split(":")[1].split("/")[0]
                for f in pathlib.Path(sys.argv[1]).glob("*.json")})
assert len(list(pathlib.Path(sys.argv[1]).glob("*.json"))) == 4
assert ports == sorted(sys.argv[2:]), ports
PY
# A password in a server, on the command line (a connection string or a
# URI) or in the settings, is refused before anything is made.
for given in "host=x password=secret" "postgresql://erp:secret@x/erp" "host=x passWord = 'se cret'"; do
  ZEPRA_SETTINGS=$primary_settings expect_status 2 "$ctb_report" balanco --empresa 2 --saida "$scratch/pw" --json \
    --datas 31/01/2026 --servidores "$given"
  [ ! -e "$scratch/pw" ] || fail "a batch with a password in its servers made its folder: $given"
done
sed "s|^\[database\]$|[database]\nreport_servers_1=host=x password=secret|" "$primary_settings" >"$scratch/pw.ini"
ZEPRA_SETTINGS=$scratch/pw.ini expect_status 1 "$ctb_report" balanco --empresa 2 --saida "$scratch/pw" --json \
  --datas 31/01/2026
told "$scratch/err" "report_servers_1" "no message for a password in the settings"
! grep -q "secret" "$scratch/err" || fail "the message shows the password"
[ ! -e "$scratch/pw" ] || fail "a batch with a password in the settings made its folder"
echo "PASS both reports on a hot standby"
