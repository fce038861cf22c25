# Sourced by the test scripts in tests/ (test.sh runs every tests/*.sh after
# the CTest runs): the source folder, the build folder under test, and the
# tools a script needs.
quarnex_source="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# The build folder to test: QUARNEX_BUILD_DIR, or build/ of the source tree;
# configured and brought up to date when needed (test.sh has built it already).
quarnex_build_dir() {
  local build="${QUARNEX_BUILD_DIR:-$quarnex_source/build}" log
  log="$(mktemp)"
  if ! { [ -f "$build/CMakeCache.txt" ] || cmake -S "$quarnex_source" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo; } >"$log" 2>&1 ||
     ! cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" >>"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "FAILED: the build in $build" >&2
    exit 1
  fi
  rm -f "$log"
  (cd "$build" && pwd)
}

# need COMMAND PACKAGE: installs the Debian package when COMMAND is missing
# (as root, with apt-get); otherwise the script is skipped, saying why.
need() {
  command -v "$1" >/dev/null 2>&1 && return 0
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "installing $2 (for $1)" >&2
    export DEBIAN_FRONTEND=noninteractive
    { apt-get update -qq && apt-get install -y -qq "$2"; } >&2 && command -v "$1" >/dev/null 2>&1 && return 0
  fi
  echo "SKIPPED $(basename "$0"): $1 is missing (install $2)" >&2
  exit 0
}

# expect_line TEXT PATTERN WHAT: fails unless a line of TEXT matches PATTERN.
expect_line() {
  if ! grep -q -- "$2" <<<"$1"; then
    echo "FAILED: $3: no line matches '$2' in:" >&2
    echo "$1" >&2
    exit 1
  fi
}
