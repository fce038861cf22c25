#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the native build, the
# sanitizer build, and (when present) the Windows build under Wine.
set -euo pipefail
cd "$(dirname "$0")"
. ./cmake/ensure-deps.sh
ensure_test_deps

jobs=$(nproc 2>/dev/null || echo 2)

echo "== native build" >&2
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

echo "== sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer)" >&2
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUARNEX_SANITIZE=ON -DQUARNEX_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs")

for extra in tests/*.sh; do
  [ -e "$extra" ] || continue
  echo "== $extra" >&2
  bash "$extra"
done
bash cmake/windows-tests.sh
echo "all tests passed" >&2
