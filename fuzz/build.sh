# shellcheck shell=bash
# Sourced by tests/fuzz.sh and fuzz/run-long.sh: installs clang and the
# libFuzzer runtime when missing (apt-get, as root), builds the fuzz targets
# with AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/, and
# lays out the seed corpora from tests/dumps and tests/machines.
# After it: $fuzz_build (the build folder) and $fuzz_targets.
. ./cmake/ensure-deps.sh

fuzz_build="${QUARNEX_FUZZ_BUILD:-build-fuzz}"
fuzz_targets="machine_reader_fuzzer host_session_fuzzer failed_access_fuzzer"

quarnex_fuzz_build() {
  ensure_build_deps
  command -v clang++ >/dev/null 2>&1 || _quarnex_apt clang
  # -fsanitize=fuzzer needs the compiler-rt runtime (a package of its own on
  # Debian bookworm and later).
  if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
       clang++ -x c++ -fsanitize=fuzzer,address,undefined -o /dev/null - >/dev/null 2>&1; then
    _quarnex_apt libclang-rt-dev
  fi
  local jobs
  jobs=$(nproc 2>/dev/null || echo 2)
  CC=clang CXX=clang++ cmake -S . -B "$fuzz_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARNEX_SANITIZE=ON \
    -DQUARNEX_FUZZ=ON -DQUARNEX_TESTS=OFF -DQUARNEX_BENCH=OFF >/dev/null
  # shellcheck disable=SC2086  # the target names are words
  cmake --build "$fuzz_build" -j"$jobs" --target $fuzz_targets quarnex_fuzz_tool >/dev/null

  local files
  files=$(find tests/dumps tests/machines -type f | LC_ALL=C sort)
  rm -rf "$fuzz_build/seeds"
  mkdir -p "$fuzz_build/seeds/machine_reader_fuzzer" "$fuzz_build/seeds/host_session_fuzzer" "$fuzz_build/findings"
  # shellcheck disable=SC2086
  "$fuzz_build/fuzz/quarnex_fuzz_tool" reader-seeds "$fuzz_build/seeds/machine_reader_fuzzer" $files
  # shellcheck disable=SC2086
  "$fuzz_build/fuzz/quarnex_fuzz_tool" session-seeds "$fuzz_build/seeds/host_session_fuzzer" $files
  # The failed-access target reads the same inputs as the session target.
  ln -sfn host_session_fuzzer "$fuzz_build/seeds/failed_access_fuzzer"
}

# Runs one target over its seeds and its growing corpus; extra arguments go
# to libFuzzer. A finding is left in $fuzz_build/findings/ and fails the run.
quarnex_fuzz_run() {
  local target=$1
  shift
  local dict=()
  case $target in host_session_fuzzer | failed_access_fuzzer) dict=(-dict=fuzz/host_session.dict) ;; esac
  mkdir -p "$fuzz_build/corpus/$target"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    nice -n 19 "$fuzz_build/fuzz/$target" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$fuzz_build/findings/$target-" "${dict[@]}" "$@" \
    "$fuzz_build/corpus/$target" "$fuzz_build/seeds/$target"
}

quarnex_fuzz_finding_help() {
  cat >&2 <<HELP
A fuzz target found a fault; the input is in $fuzz_build/findings/.
Replay it:        $fuzz_build/fuzz/TARGET FILE
Session inputs as a machine file:
                  $fuzz_build/fuzz/quarnex_fuzz_tool machine FILE > tests/machines/NAME.txt
Reader inputs are machine files already. Keep the file in tests/machines/
with a test, and fix the fault where it is.
HELP
}
