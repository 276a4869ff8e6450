#!/usr/bin/env bash
# ctb-report dre --comparativo --jobs N: the months run in workers, at once,
# and the comparison is the one the months give when they run one after the
# other in one session, byte for byte, also for months without movements
# (whose figures are partly empty) and for a range without any.
source "$(dirname "$0")/common.sh"

for company in 1 2; do
  for jobs in 1 3 12; do
    expect_status 0 "$ctb_report" dre --comparativo --empresa "$company" --meses 02/2026-06/2026 \
      --json "$scratch/c$jobs.json" --jobs "$jobs"
  done
  same_figures "$scratch/c1.json" "$scratch/c3.json" || fail "company $company: --jobs 3 differs from --jobs 1"
  same_figures "$scratch/c1.json" "$scratch/c12.json" || fail "company $company: --jobs 12 differs from --jobs 1"
done
python3 - "$scratch/c3.json" <<'PY'
import json, sys
c = json.load(open(sys.argv[1]))
assert [m["comDados"] for m in c["meses"]] == [True, True, True, False, False], c["meses"]
PY
for jobs in 1 2; do
  expect_status 3 "$ctb_report" dre --comparativo --empresa 2 --meses 05/2026-06/2026 --json "$scratch/none.json" --jobs "$jobs"
  [ ! -e "$scratch/none.json" ] || fail "--jobs $jobs: a comparison without data was written"
done
echo "comparison with --jobs: ok"
