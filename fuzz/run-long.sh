#!/usr/bin/env bash
# Runs the fuzz targets for a given number of executions each (default ten
# million), one after the other, and prints one line per target for the
# README's reliability section.
#
#   fuzz/run-long.sh [RUNS] [TARGET...]
#
# QUARNEX_FUZZ_MAX_SECONDS caps each target's run in time as well (the
# host-session target runs a few hundred executions a second: every
# detection busy-waits its simulated timer windows read by read).
set -euo pipefail
cd "$(dirname "$0")/.."
. ./fuzz/build.sh
runs=${1:-10000000}
shift || true
targets=${*:-$fuzz_targets}
quarnex_fuzz_build

for target in $targets; do
  log="$fuzz_build/findings/$target-long.log"
  began=$(date +%s)
  echo "== $target: $runs executions (log: $log)" >&2
  limit=()
  [ -n "${QUARNEX_FUZZ_MAX_SECONDS:-}" ] && limit=(-max_total_time="$QUARNEX_FUZZ_MAX_SECONDS")
  if ! quarnex_fuzz_run "$target" -runs="$runs" "${limit[@]}" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    quarnex_fuzz_finding_help
    exit 1
  fi
  executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "$(date -u +%Y-%m-%d) $target: ${executed:-?} executions in $(($(date +%s) - began)) s, no finding" \
       "(${QUARNEX_FUZZ_MAX_SECONDS:+QUARNEX_FUZZ_MAX_SECONDS=$QUARNEX_FUZZ_MAX_SECONDS }fuzz/run-long.sh $runs $target)"
done
