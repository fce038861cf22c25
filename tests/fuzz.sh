#!/usr/bin/env bash
# Runs each fuzz target for a short, fixed time (about a minute in all) from
# its seed corpus, so that a regression that the seeds' neighbourhood reaches
# fails the tests. fuzz/run-long.sh runs them for longer.
set -euo pipefail
cd "$(dirname "$0")/.."
. ./fuzz/build.sh
quarnex_fuzz_build

seconds=${QUARNEX_FUZZ_SECONDS:-30}
for target in $fuzz_targets; do
  echo "== fuzzing $target for ${seconds}s" >&2
  log="$fuzz_build/findings/$target.log"
  if ! quarnex_fuzz_run "$target" -max_total_time="$seconds" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    quarnex_fuzz_finding_help
    exit 1
  fi
  grep -E '^stat::number_of_executed_units' "$log" >&2 || true
done
