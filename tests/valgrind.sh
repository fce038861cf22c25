#!/usr/bin/env bash
# Runs the command under Valgrind's memcheck on three machine files (a
# hostile one, firmware tables at an odd place, a public dump): no invalid
# read or write, no use of uninitialised bytes, no leak.
set -euo pipefail
. "$(dirname "$0")/support/common.sh"
need valgrind valgrind
build="$(quarnex_build_dir)"

for machine in tests/machines/hostile-brand-unterminated.txt tests/machines/root-pointer-odd-offset.txt \
               tests/dumps/libcpuid/intel-core-i7-cpu-920.test; do
  log=$(mktemp)
  if ! valgrind --tool=memcheck --error-exitcode=1 --leak-check=full \
       --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible \
       "$build/quarnex" --dump "$quarnex_source/$machine" --json >/dev/null 2>"$log"; then
    cat "$log" >&2
    rm -f "$log"
    echo "FAILED: valgrind memcheck found errors on $machine" >&2
    exit 1
  fi
  echo "valgrind: $machine: $(grep -E 'ERROR SUMMARY' "$log" | sed 's/^==[0-9]*== //')" >&2
  rm -f "$log"
done
