#!/usr/bin/env bash
# ctb-report batches on the demo database: one file per report and format
# with the names the folder promises, a progress line per report and a
# summary; the same files whatever --jobs; each report the very report a
# single run for its month or base date writes; a workbook of a batch read
# back with the figures of its JSON and PDF; a failing report that does not
# stop the others; and command-line mistakes that make nothing.
source "$(dirname "$0")/common.sh"

# 1. Three companies, three months, three formats, three at once.
out3=$scratch/jobs3
expect_status 0 "$ctb_report" dre --empresa 1,2,101 --meses 01/2026-03/2026 --saida "$out3" \
  --pdf --xlsx --json --objeto-custo --jobs 3
expected=$(for c in 1 2 101; do for m in 01 02 03; do for f in json pdf xlsx; do
  echo "CTB003_${c}_2026-$m.$f"; done; done; done | sort)
[ "$(ls -A "$out3" | sort)" = "$expected" ] || fail "files of the batch: $(ls -A "$out3")"
for f in "$out3"/*.pdf; do
  [ "$(head -c 5 "$f")" = "%PDF-" ] || fail "$f is no PDF"
done
for f in "$out3"/*.xlsx; do
  [ "$(head -c 2 "$f")" = "PK" ] || fail "$f is no workbook"
done
progress=$(grep -E '^\[[1-9]/9\] company (1|2|101), 2026-0[1-3]: written in [0-9.]+ s; elapsed [0-9.]+ s' "$scratch/err" || true)
[ "$(wc -l <<<"$progress")" -eq 9 ] || { cat "$scratch/err" >&2; fail "not one progress line per report"; }
[ "$(sed -E 's/^\[[0-9]\/9\] (company [0-9]+, [0-9-]+):.*/\1/' <<<"$progress" | sort -u | wc -l)" -eq 9 ] ||
  fail "a report was reported twice: $progress"
grep -q '^\[[1-8]/9\] .*, about [0-9.]\+ s left$' "$scratch/err" || fail "no estimate of the time left"
told "$scratch/err" "^batch of 9 reports done in [0-9.]\+ s: 9 written, 0 without data, 0 failed$" "no summary"

# 2. One at a time: the same JSON, byte for byte.
out1=$scratch/jobs1
expect_status 0 "$ctb_report" dre --empresa 1,2,101 --meses 01/2026-03/2026 --saida "$out1" \
  --json --objeto-custo --jobs 1
for f in "$out3"/*.json; do
  same_figures "$f" "$out1/$(basename "$f")" || fail "$(basename "$f") differs between --jobs 3 and --jobs 1"
done

# 3. Each report is the single report of its whole month, first and last
#    day given by hand (February 2026 ends on the 28th).
for month in "01/01/2026 31/01/2026 2026-01" "01/02/2026 28/02/2026 2026-02" "01/03/2026 31/03/2026 2026-03"; do
  read -r de ate name <<<"$month"
  expect_status 0 "$ctb_report" dre --empresa 2 --de "$de" --ate "$ate" --objeto-custo --json "$scratch/single.json"
  same_figures "$scratch/single.json" "$out3/CTB003_2_$name.json" || fail "CTB003_2_$name.json is not the report of $de to $ate"
done

# 4. A workbook of the batch, recalculated by a spreadsheet, shows the
#    figures of its JSON and the totals its PDF prints.
command -v soffice >/dev/null || command -v libreoffice >/dev/null ||
  skip "LibreOffice is not installed (scripts/deps installs it)"
expect_status 0 "$ctb_report" dre --empresa 1 --meses 03/2026-03/2026 --saida "$scratch/csv" --csv --objeto-custo
sheets "$out3/CTB003_1_2026-03.xlsx" "$scratch/sheets"
pdftotext -layout "$out3/CTB003_1_2026-03.pdf" "$scratch/CTB003_1_2026-03.txt"
python3 "$(dirname "$0")/dre_workbook_check.py" "$out3/CTB003_1_2026-03.json" "$scratch/sheets/CTB003_1_2026-03" \
  "$scratch/CTB003_1_2026-03.txt" "$scratch/csv/CTB003_1_2026-03_despesas.csv"

# 5. Balance sheets on month ends and on dates given; each the single report
#    of its base date.
expect_status 0 "$ctb_report" balanco --empresa 1,2 --fins-de-mes 01/2026-02/2026 --saida "$scratch/ends" \
  --json --pdf --jobs 2
expected=$(for c in 1 2; do for d in 2026-01-31 2026-02-28; do for f in json pdf; do
  echo "CTB004_${c}_$d.$f"; done; done; done | sort)
[ "$(ls -A "$scratch/ends" | sort)" = "$expected" ] || fail "files of the month ends: $(ls -A "$scratch/ends")"
expect_status 0 "$ctb_report" balanco --empresa 2 --datas 15/02/2026,31/03/2026,15/02/2026 --saida "$scratch/dates" --json
[ "$(ls -A "$scratch/dates" | sort)" = "$(printf 'CTB004_2_2026-02-15.json\nCTB004_2_2026-03-31.json')" ] ||
  fail "files of the dates: $(ls -A "$scratch/dates")"
for d in 15/02/2026:2026-02-15 31/03/2026:2026-03-31 28/02/2026:2026-02-28; do
  expect_status 0 "$ctb_report" balanco --empresa 2 --data-base "${d%%:*}" --json "$scratch/single.json"
  batch_file=$scratch/dates/CTB004_2_${d##*:}.json
  [ -f "$batch_file" ] || batch_file=$scratch/ends/CTB004_2_${d##*:}.json
  same_figures "$scratch/single.json" "$batch_file" || fail "CTB004_2_${d##*:}.json is not the balance sheet of ${d%%:*}"
done

# 6. A report that fails is reported; the others are written; exit 1.
expect_status 1 "$ctb_report" dre --empresa 999,1 --meses 03/2026-03/2026 --saida "$scratch/fail" --json
[ "$(ls -A "$scratch/fail")" = "CTB003_1_2026-03.json" ] || fail "files after a failure: $(ls -A "$scratch/fail")"
told "$scratch/err" '^\[[12]/2\] company 999, 2026-03: FAILED: company 999 is not among the companies user' \
  "the failure is not reported"
grep -q ': 1 written, 0 without data, 1 failed$' "$scratch/err" || fail "summary after a failure"
grep -q '^  failed: company 999, 2026-03: company 999 is not among' "$scratch/err" || fail "the summary does not name the failure"

# 7. Mistakes in the command line: exit 2, a message, no folder made.
bad=$scratch/never
mistakes=(
  "--saida is required|dre --empresa 1 --meses 01/2026-03/2026 --json"
  "at least one|dre --empresa 1 --meses 01/2026-03/2026 --saida $bad"
  "either --empresa|dre --empresa 1 --todas --meses 01/2026-03/2026 --saida $bad --json"
  "either --empresa|dre --meses 01/2026-03/2026 --saida $bad --json"
  "is before the first month|dre --empresa 1 --meses 03/2026-01/2026 --saida $bad --json"
  "--meses|dre --empresa 1 --meses 13/2026-01/2027 --saida $bad --json"
  "company codes separated by commas|dre --empresa 1,x --meses 01/2026-03/2026 --saida $bad --json"
  "--jobs takes|dre --empresa 1 --meses 01/2026-03/2026 --saida $bad --json --jobs 0"
  "unexpected argument|dre --empresa 1 --meses 01/2026-03/2026 --saida $bad --pdf $bad/x.pdf"
  "unknown option --de|dre --empresa 1 --meses 01/2026-03/2026 --de 01/01/2026 --saida $bad --json"
  "DD/MM/AAAA separated by commas|balanco --empresa 1 --datas 31/01/2026,31/02/2026 --saida $bad --json"
  "either --datas|balanco --empresa 1 --datas 31/01/2026 --fins-de-mes 01/2026-02/2026 --saida $bad --json"
  "either --datas|balanco --empresa 1 --saida $bad --json"
  "need --saida DIR|dre --empresa 1,2 --de 01/03/2026 --ate 31/03/2026 --json $bad/x.json"
  "none of the companies|dre --empresa 999,998 --meses 01/2026-01/2026 --saida $bad --json"
)
for mistake in "${mistakes[@]}"; do
  message=${mistake%%|*}
  read -ra args <<<"${mistake#*|}"
  expect_status 2 "$ctb_report" "${args[@]}"
  told "$scratch/err" "$message" "${args[*]}: no message '$message'"
  [ ! -e "$bad" ] || fail "${args[*]}: made $bad"
done
echo "batch: ok"
