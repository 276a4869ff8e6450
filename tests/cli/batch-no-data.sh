#!/usr/bin/env bash
# A batch over every company the user may see (--todas: 1, 2 and 101 on the
# demo database, not 3) for June and July 2025: June is the month of the
# opening balances, before any movement of companies 2 and 101, so their
# June is reported as having no data and nothing is written for it, while
# every other report is; the exit status is 3. With a failing company as
# well it is 1.
source "$(dirname "$0")/common.sh"

out=$scratch/all
expect_status 3 "$ctb_report" dre --todas --meses 06/2025-07/2025 --saida "$out" --json --pdf --jobs 2
expected=$(for r in 1_2025-06 1_2025-07 2_2025-07 101_2025-07; do for f in json pdf; do
  echo "CTB003_$r.$f"; done; done | sort)
[ "$(ls -A "$out" | sort)" = "$expected" ] || fail "files of the batch: $(ls -A "$out")"
for c in 2 101; do
  told "$scratch/err" "^\[[1-5]/6\] company $c, 2025-06: no data for the period, nothing written" \
    "company $c, 2025-06 is not reported as without data"
  grep -q "^  no data: company $c, 2025-06$" "$scratch/err" || fail "the summary does not name company $c, 2025-06"
done
told "$scratch/err" "^batch of 6 reports done in .*: 4 written, 2 without data, 0 failed$" "summary"
! grep -q "company 3," "$scratch/err" || fail "company 3, which the user may not see, was run"

# A failure outweighs the missing data.
expect_status 1 "$ctb_report" dre --empresa 2,999,1 --meses 06/2025-06/2025 --saida "$scratch/mixed" --json
[ "$(ls -A "$scratch/mixed")" = "CTB003_1_2025-06.json" ] || fail "files: $(ls -A "$scratch/mixed")"
told "$scratch/err" ": 1 written, 1 without data, 1 failed$" "summary"
echo "batch without data: ok"
