#!/usr/bin/env bash
# Runs the fuzz targets for a given number of executions each (default ten
# million), one after the other, and prints one line per target for the
# README's reliability section.
#
#   fuzz/run-long.sh [RUNS] [TARGET...]
#
# QUARNEX_FUZZ_JOBS runs each target in that many processes at once (default
# 1), each with its own random seed and its share of the executions, over
# one shared corpus; the line printed counts the executions of all of them.
# QUARNEX_FUZZ_MAX_SECONDS caps each process's run in time as well.
set -euo pipefail
cd "$(dirname "$0")/.."
. ./fuzz/build.sh
runs=${1:-10000000}
shift || true
targets=${*:-$fuzz_targets}
jobs=${QUARNEX_FUZZ_JOBS:-1}
case $jobs in '' | *[!0-9]* | 0) echo "QUARNEX_FUZZ_JOBS must be a positive number" >&2; exit 2 ;; esac
quarnex_fuzz_build

limit=()
[ -n "${QUARNEX_FUZZ_MAX_SECONDS:-}" ] && limit=(-max_total_time="$QUARNEX_FUZZ_MAX_SECONDS")
settings="${QUARNEX_FUZZ_JOBS:+QUARNEX_FUZZ_JOBS=$jobs }${QUARNEX_FUZZ_MAX_SECONDS:+QUARNEX_FUZZ_MAX_SECONDS=$QUARNEX_FUZZ_MAX_SECONDS }"

for target in $targets; do
  began=$(date +%s)
  share=$(((runs + jobs - 1) / jobs))
  echo "== $target: $runs executions in $jobs process(es) (logs: $fuzz_build/findings/$target-long-*.log)" >&2
  rm -f "$fuzz_build/findings/$target-long"*.log
  pids=()
  for ((job = 1; job <= jobs; job++)); do
    quarnex_fuzz_run "$target" -runs="$share" "${limit[@]}" >"$fuzz_build/findings/$target-long-$job.log" 2>&1 &
    pids+=($!)
  done
  failed=()
  for ((job = 1; job <= jobs; job++)); do
    wait "${pids[job - 1]}" || failed+=("$job")
  done
  if [ ${#failed[@]} -gt 0 ]; then
    for job in "${failed[@]}"; do
      echo "-- $target, process $job:" >&2
      tail -n 60 "$fuzz_build/findings/$target-long-$job.log" >&2
    done
    quarnex_fuzz_finding_help
    exit 1
  fi
  executed=$(cat "$fuzz_build/findings/$target-long-"*.log |
             sed -n 's/^stat::number_of_executed_units: *//p' | awk '{ n += $1 } END { print n + 0 }')
  echo "$(date -u +%Y-%m-%d) $target: $executed executions in $(($(date +%s) - began)) s, no finding" \
       "(${settings}fuzz/run-long.sh $runs $target)"
done
