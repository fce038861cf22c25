#!/usr/bin/env bash
# Configuring as a new user or a packager does: without GoogleTest, nlohmann-json
# or Google Benchmark (made unfindable), the library and the command still
# configure, and the tests and benchmarks are skipped with a message;
# QUARNEX_WERROR=OFF drops -Werror, which is on by default; a Release build
# of the command and the library succeeds.
set -euo pipefail
. "$(dirname "$0")/support/common.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# configure NAME OPTION...: configures into $work/NAME; prints CMake's output.
configure() {
  local name="$1" out
  shift
  if ! out="$(cmake -S "$quarnex_source" -B "$work/$name" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@" 2>&1)"; then
    echo "$out" >&2
    echo "FAILED: configuring with $* fails" >&2
    exit 1
  fi
  if grep -qi 'warning' <<<"$out"; then
    echo "$out" >&2
    echo "FAILED: configuring with $* warns" >&2
    exit 1
  fi
  echo "$out"
}

# has_target NAME TARGET: whether the build in $work/NAME has TARGET.
has_target() {
  local targets
  targets="$(cmake --build "$work/$1" --target help)"
  grep -qw -- "$2" <<<"$targets"
}

expect_missing_target() {
  if has_target "$1" "$2"; then
    echo "FAILED: $1: the build still has $2" >&2
    exit 1
  fi
}

out="$(configure none -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
                      -DCMAKE_DISABLE_FIND_PACKAGE_nlohmann_json=ON)"
expect_line "$out" 'tests are skipped: GoogleTest (libgtest-dev)' "no GoogleTest: the message"
expect_line "$out" 'benchmarks are skipped: Google Benchmark (libbenchmark-dev)' "no Google Benchmark: the message"
for target in quarnex_cli quarnex_shared tolm quarnex_example_host; do
  has_target none "$target" || { echo "FAILED: no GoogleTest: $target is not built" >&2; exit 1; }
done
expect_missing_target none quarnex_tests
expect_missing_target none quarnex_bench
expect_missing_target none quarnex_allocation_tests

# One of them missing: the other still builds.
out="$(configure no-json -DCMAKE_DISABLE_FIND_PACKAGE_nlohmann_json=ON -DQUARNEX_BENCH=OFF)"
expect_line "$out" 'tests are skipped' "no nlohmann-json: the message"
expect_missing_target no-json quarnex_tests
out="$(configure no-bench -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)"
expect_line "$out" 'benchmarks are skipped' "no Google Benchmark alone: the message"
has_target no-bench quarnex_tests || { echo "FAILED: no Google Benchmark: the tests are gone too" >&2; exit 1; }

# Turned off: no message, nothing looked for.
out="$(configure off -DQUARNEX_TESTS=OFF -DQUARNEX_BENCH=OFF)"
if grep -q 'are skipped' <<<"$out"; then
  echo "FAILED: QUARNEX_TESTS=OFF still reports skipped tests" >&2
  exit 1
fi

# Warnings as errors: on unless a packager says otherwise.
grep -q -- '-Werror' "$work/off/compile_commands.json" || { echo "FAILED: -Werror is not on by default" >&2; exit 1; }
configure packager -DQUARNEX_TESTS=OFF -DQUARNEX_BENCH=OFF -DQUARNEX_WERROR=OFF >/dev/null
if grep -q -- '-Werror' "$work/packager/compile_commands.json"; then
  echo "FAILED: QUARNEX_WERROR=OFF still compiles with -Werror" >&2
  exit 1
fi
grep -q -- '-Wall' "$work/packager/compile_commands.json" || { echo "FAILED: QUARNEX_WERROR=OFF drops -Wall" >&2; exit 1; }
# A packager's optimised build: the command and the library build at -O3
# with warnings as errors.
configure release -DCMAKE_BUILD_TYPE=Release -DQUARNEX_TESTS=OFF -DQUARNEX_BENCH=OFF >/dev/null
if ! out="$(cmake --build "$work/release" -j"$(nproc 2>/dev/null || echo 2)" --target quarnex_cli quarnex_shared tolm 2>&1)"; then
  echo "$out" >&2
  echo "FAILED: the Release build of the command and the library fails" >&2
  exit 1
fi
echo "ok: build options" >&2
