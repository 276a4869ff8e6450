#!/usr/bin/env bash
# How the two reports' statements grow with the data: runs ctb-report (JSON
# only, so this measures the database work and the transfer) on the demo
# data at scale 1 and at a larger scale, several times each, and prints the
# median wall time per report and the ratio between the scales.
#
#   bench/reports/run.sh [SCALE] [RUNS]      (defaults: 10, 5)
#
# Not a test: it loads a large database (scale 10: about a minute; 100:
# several minutes) and reports figures for a person to read.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
scale=${1:-10}
runs=${2:-5}
cd "$root"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
scripts/build --target ctb-report >/dev/null
scripts/pg start
eval "$(scripts/pg env)"
ctb=build/bin/ctb-report
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

median_ms() { # command...
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p"
}

declare -A result
for s in 1 "$scale"; do
  db=zepra_bench_$s
  echo "loading scale $s into $db ..." >&2
  scripts/erp-db "$db" --scale "$s" --role-password-file var/zepra/role-password >/dev/null
  export ZEPRA_SETTINGS=$(scripts/settings "$db")
  result[dre_$s]=$(median_ms "$ctb" dre --empresa 1 --de 01/03/2026 --ate 31/03/2026 --json "$scratch/d.json")
  result[bal_$s]=$(median_ms "$ctb" balanco --empresa 1 --data-base 31/03/2026 --json "$scratch/b.json")
done
scripts/settings zepra_demo >/dev/null

printf '%-22s %10s %10s %8s\n' report "scale 1" "scale $scale" ratio
for r in dre bal; do
  a=${result[${r}_1]}; b=${result[${r}_$scale]}
  printf '%-22s %8s ms %8s ms %8s\n' "$([ $r = dre ] && echo 'CTB003 dre' || echo 'CTB004 balanco')" \
    "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.1f", (a ? b / a : 0) }')"
done
