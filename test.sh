#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the native build, the
# sanitizer builds, and (when present) the Windows builds under Wine (32-bit, and
# 64-bit on an x86-64 host).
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

echo "== ThreadSanitizer build of the quarnexid interface tests" >&2
# Its tests alone: handles loaded and read from several threads at once.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DQUARNEX_BENCH=OFF -DQUARNEXID_TESTS_ONLY=ON \
  "-DCMAKE_CXX_FLAGS=-fsanitize=thread -fno-omit-frame-pointer" -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread >/dev/null
cmake --build build-tsan -j"$jobs" --target quarnexid_tests
(cd build-tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ctest --output-on-failure -j"$jobs" -R '^(Fixtures/)?Quarnexid')

for extra in tests/*.sh; do
  [ -e "$extra" ] || continue
  echo "== $extra" >&2
  bash "$extra"
done
bash cmake/windows-tests.sh
echo "all tests passed" >&2
