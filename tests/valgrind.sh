#!/usr/bin/env bash
# Runs the command under Valgrind's memcheck on three machine files (a
# hostile one, firmware tables at an odd place, a public dump): no invalid
# read or write, no use of uninitialised bytes, no leak.
set -euo pipefail
cd "$(dirname "$0")/.."
. ./cmake/ensure-deps.sh
ensure_native_deps
command -v valgrind >/dev/null 2>&1 || _quarnex_apt valgrind

build=${QUARNEX_VALGRIND_BUILD:-build}
if [ ! -x "${build}/quarnex" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" --target quarnex_cli >/dev/null
fi

for machine in tests/machines/hostile-brand-unterminated.txt tests/machines/root-pointer-odd-offset.txt \
               tests/dumps/libcpuid/intel-core-i7-cpu-920.test; do
  log=$(mktemp)
  if ! valgrind --tool=memcheck --error-exitcode=1 --leak-check=full \
       --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible \
       "${build}/quarnex" --dump "$machine" --json >/dev/null 2>"$log"; then
    cat "$log" >&2
    rm -f "$log"
    echo "valgrind: memcheck found errors on $machine" >&2
    exit 1
  fi
  echo "valgrind: $machine: $(grep -E 'ERROR SUMMARY' "$log" | sed 's/^==[0-9]*== //')" >&2
  rm -f "$log"
done
