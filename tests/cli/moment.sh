#!/usr/bin/env bash
# One moment per run when the months of a comparison or the reports of a
# batch run in workers: a stock movement of 1000 units that the ERP moves
# from February to March after the first worker has ended (the pool's test
# hook, no clock involved) is in February in every report of the run, as it
# was when the run began; the run after it finds it in March. Every output
# names the run's moment. A worker that cannot read its parent's snapshot
# fails and says so.
source "$(dirname "$0")/common.sh"
command -v psql >/dev/null || skip "psql is missing"

private_database "cli_moment_$$"
# A material of company 1 in a warehouse whose stock the income statement
# values (4 and 8), with an average cost: the movement added moves its stock.
read -r almoxarifado material movimento < <(private_sql -At -F ' ' <<'SQL'
select m.codigo_almoxarifado, m.codigo_material,
       (select max(id_movimento_estoque) + 1 from zepra_mat.movimento_estoque)
  from zepra_mat.movimento_estoque m
  join zepra_mat.almoxarifado a using (codigo_almoxarifado)
 where a.codigo_empresa = 1 and a.codigo_almoxarifado in (4, 8) and m.data < date '2026-01-01'
   and exists (select 1 from zepra_mat.custo_medio_material c
                where c.codigo_material = m.codigo_material and c.codigo_empresa = 1
                  and c.data < date '2026-01-01' and c.custo_medio > 0)
 order by 1, 2 limit 1
SQL
)
[ -n "$movimento" ] || fail "the demo has no stock of company 1 with an average cost"
private_sql -v a="$almoxarifado" -v m="$material" -v id="$movimento" <<'SQL'
INSERT INTO zepra_mat.movimento_estoque
  (id_movimento_estoque, codigo_almoxarifado, codigo_material, data, tipo, quantidade, origem)
VALUES (:id, :a, :m, date '2026-02-15', 'E', 1000, 'AJ');
SQL
move_to() { # date: where the movement stands from now on
  private_sql -v id="$movimento" -v d="$1" <<<"UPDATE zepra_mat.movimento_estoque SET data = :'d'::date WHERE id_movimento_estoque = :id"
}
cat >"$scratch/writer.sh" <<EOF
psql -X -q -v ON_ERROR_STOP=1 -d "$private_db" -c "UPDATE zepra_mat.movimento_estoque SET data = date '2026-03-15' WHERE id_movimento_estoque = $movimento"
EOF

# The stock lines of each month, in order: "opening closing" per month.
stock_of_comparison() {
  python3 - "$1" <<'PY'
import json, sys
lines = {l["campo"]: l for l in json.load(open(sys.argv[1]))["linhas"]}
for opening, closing in zip(lines["ESTOQUE_INICIAL"]["meses"], lines["ESTOQUE_FINAL"]["meses"]):
    print(opening["valor"], closing["valor"])
PY
}
stock_of_batch() { # folder
  for month in 2026-01 2026-02 2026-03; do
    python3 - "$1/CTB003_1_$month.json" <<'PY'
import json, sys
row = json.load(open(sys.argv[1]))["lucro_bruto_atualizado"]
print(row["ESTOQUE_INICIAL"], row["ESTOQUE_FINAL"])
PY
  done
}
moments() { # JSON files: their moments, one a line
  python3 - "$@" <<'PY'
import json, sys
for f in sys.argv[1:]:
    print(json.load(open(f))["momento"])
PY
}
# A month's closing stock is the next month's opening stock.
continuous() { # stock lines
  python3 - "$1" <<'PY'
import sys
from decimal import Decimal
months = [tuple(map(Decimal, l.split())) for l in open(sys.argv[1]) if l.strip()]
for (_, closing), (opening, _) in zip(months, months[1:]):
    assert closing == opening, months
PY
}

# 1. The comparison with its months in workers: January and February start
#    together, March after the first of them has ended and the writer has
#    moved the movement.
expect_status 0 "$ctb_report" dre --comparativo --empresa 1 --meses 01/2026-03/2026 --jobs 1 \
  --json "$scratch/before.json"
stock_of_comparison "$scratch/before.json" >"$scratch/before.stock"
expect_status 0 env ZEPRA_TEST_AFTER_FIRST_WORKER="bash $scratch/writer.sh" "$ctb_report" dre --comparativo --empresa 1 --meses 01/2026-03/2026 --jobs 2 \
  --json "$scratch/during.json" --pdf "$scratch/during.pdf" --xlsx "$scratch/during.xlsx"
[ "$(private_sql -At <<<"select data from zepra_mat.movimento_estoque where id_movimento_estoque = $movimento")" = 2026-03-15 ] ||
  fail "the writer did not move the movement"
stock_of_comparison "$scratch/during.json" >"$scratch/during.stock"
diff "$scratch/before.stock" "$scratch/during.stock" >&2 ||
  fail "the comparison's months read the database after the run began"
continuous "$scratch/during.stock" || fail "February's closing stock is not March's opening stock"
same_figures "$scratch/before.json" "$scratch/during.json" || fail "the comparison changed with the writer"
expect_status 0 "$ctb_report" dre --comparativo --empresa 1 --meses 01/2026-03/2026 --jobs 2 --json "$scratch/after.json"
stock_of_comparison "$scratch/after.json" >"$scratch/after.stock"
! cmp -s "$scratch/before.stock" "$scratch/after.stock" || fail "the move changed no stock figure: the test shows nothing"
continuous "$scratch/after.stock" || fail "after the move: a month's closing stock is not the next one's opening"

# 2. The same for a batch of single reports, one a month.
move_to 2026-02-15
expect_status 0 "$ctb_report" dre --empresa 1 --meses 01/2026-03/2026 --saida "$scratch/batch-before" --json --jobs 1
expect_status 0 env ZEPRA_TEST_AFTER_FIRST_WORKER="bash $scratch/writer.sh" "$ctb_report" dre --empresa 1 --meses 01/2026-03/2026 --saida "$scratch/batch" --json --jobs 2
stock_of_batch "$scratch/batch" >"$scratch/batch.stock"
continuous "$scratch/batch.stock" || fail "the batch's reports disagree where one month ends and the next begins"
for month in 2026-01 2026-02 2026-03; do
  same_figures "$scratch/batch-before/CTB003_1_$month.json" "$scratch/batch/CTB003_1_$month.json" ||
    fail "the batch's report of $month read the database after the batch began"
done
[ "$(moments "$scratch"/batch/*.json | sort -u | wc -l)" -eq 1 ] ||
  fail "the batch's reports name different moments: $(moments "$scratch"/batch/*.json)"

# 3. The moment in every output: ISO 8601 in the JSON, as the reports print
#    dates and times in the PDF's footer and the workbook's properties.
moment=$(moments "$scratch/during.json")
printed=$(python3 - "$moment" <<'PY'
import sys
from datetime import datetime
print(datetime.fromisoformat(sys.argv[1]).strftime("%d/%m/%Y %H:%M:%S"))
PY
)
pdftotext -layout "$scratch/during.pdf" "$scratch/during.txt"
grep -q "Posição em: $printed" "$scratch/during.txt" || fail "the PDF does not name the moment $printed"
python3 - "$scratch/during.xlsx" "$printed" <<'PY' || fail "the workbook does not name the moment $printed"
import re, sys, zipfile
custom = zipfile.ZipFile(sys.argv[1]).read("docProps/custom.xml").decode("utf-8")
found = re.search(r'name="Posição em"[^>]*>\s*<vt:lpwstr>([^<]*)</vt:lpwstr>', custom)
assert found and found.group(1) == sys.argv[2], custom
PY

# 4. A worker whose parent's transaction has ended fails, says why and
#    writes nothing; it never reads the database as it is now instead.
gone=$(private_sql -At <<<"BEGIN ISOLATION LEVEL REPEATABLE READ; SELECT pg_export_snapshot(); COMMIT;" | grep -- -)
expect_status 1 "$ctb_report" dre --empresa 1 --de 01/02/2026 --ate 28/02/2026 --json "$scratch/gone.json" \
  --snapshot "$gone" --momento "$moment"
told "$scratch/err" \
  "^ctb-report: the database as it was at $printed (snapshot $gone, shared by the run that started this report) can no longer be read" \
  "no clear message for a snapshot that is gone"
[ ! -e "$scratch/gone.json" ] || fail "a report was written at another moment"
expect_status 2 "$ctb_report" dre --empresa 1 --de 01/02/2026 --ate 28/02/2026 --json "$scratch/bad.json" \
  --snapshot "1'; select 1; --" --momento "$moment"
expect_status 2 "$ctb_report" dre --empresa 1 --de 01/02/2026 --ate 28/02/2026 --json "$scratch/bad.json" \
  --snapshot "$gone"
echo "one moment per run: ok"
