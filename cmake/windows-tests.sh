#!/usr/bin/env bash
# The Windows part of ./test.sh: installs the mingw-w64 cross compilers and
# Wine when they are missing, builds quarnex.dll, quarnex.exe and the tests
# for 32-bit Windows in build-windows, and runs them under Wine, in a prefix
# of that build's own and without a display. On a 64-bit host it then builds
# the same for 64-bit Windows in build-windows64 (quarnex.dll for 64-bit
# hosts, quarnex.exe, quarnexid.dll and the tests), and runs them under
# 64-bit Wine, in a 64-bit prefix of that build's own, with the 32-bit
# build's simulated tolm.dll as a component the 64-bit DLL cannot load.
#
#   cmake/windows-tests.sh [BUILD_DIR [BUILD_DIR_64]]
#                          (default build-windows, build-windows64)
#
# The host scenarios compare the DLLs' answers with the native build in
# ./build (or $QUARNEX_NATIVE_BUILD), which ./test.sh builds first.
set -euo pipefail
cd "$(dirname "$0")/.."
. ./cmake/ensure-deps.sh
started=$SECONDS
build=${1:-build-windows}
build64=${2:-build-windows64}
jobs=$(nproc 2>/dev/null || echo 2)
# The 64-bit build where the host runs 64-bit programs (Wine's 64-bit loader
# is a program of the host's own architecture).
windows64=
[ "$(uname -m)" = x86_64 ] && windows64=yes

ensure_windows_deps() {
  local missing packages=(g++-mingw-w64-i686 binutils-mingw-w64-i686 wine wine32:i386 googletest)
  [ -n "$windows64" ] && packages+=(g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine64)
  missing=$(_quarnex_missing "${packages[@]}")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages: $missing (run as root, or install them)" >&2
    return 1
  fi
  echo "installing: $missing" >&2
  export DEBIAN_FRONTEND=noninteractive
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  apt-get update -qq >&2
  # shellcheck disable=SC2086
  apt-get install -y -qq --no-install-recommends $missing >&2
}

# Wine in the prefix $WINEPREFIX, run by the loader $1: the prefix made once.
# One Wine server for every run, with Wine's own services (started here with
# no output attached: they outlive the program that starts them, and would
# hold a test's output open until the server goes). Stopped at the end.
start_wine() {
  local loader=$1
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "creating the Wine prefix $WINEPREFIX" >&2
    "$loader" wineboot -i >/dev/null 2>&1
  fi
  wineserver -k 2>/dev/null || true  # the one that made the prefix
  wineserver -w 2>/dev/null || true
  wineserver -p </dev/null >/dev/null 2>&1
  trap 'wineserver -k 2>/dev/null || true' EXIT
  "$loader" cmd /c exit </dev/null >/dev/null 2>&1 || true
}

ensure_test_deps
ensure_windows_deps

echo "== Windows build (mingw-w64 i686), tests under Wine" >&2
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARNEX_NATIVE_BUILD="${QUARNEX_NATIVE_BUILD:-$PWD/build}" >/dev/null
cmake --build "$build" -j"$jobs"

# Wine: a 32-bit prefix beside the build, made once; no display (a message
# box then returns at once instead of waiting for a click), no prompts for
# the .NET and HTML runtimes.
export WINEPREFIX="$PWD/$build/wineprefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
unset DISPLAY WAYLAND_DISPLAY
start_wine wine
# A test that Wine failed to start (no output at all, seen once in some
# thousand runs on a loaded machine) runs a second time; one that fails
# twice fails.
(cd "$build" && ctest --output-on-failure -j"$jobs" --repeat until-pass:2)
wineserver -k 2>/dev/null || true
trap - EXIT
echo "Windows part, 32-bit: $((SECONDS - started)) s" >&2

if [ -z "$windows64" ]; then
  echo "the 64-bit Windows build is skipped: this host does not run x86-64 programs" >&2
  exit 0
fi
started64=$SECONDS
echo "== Windows build (mingw-w64 x86-64), tests under 64-bit Wine" >&2
# QUARNEX_ID_ONLY=OFF also for a folder that an older, identification-only
# configuration left.
cmake -S . -B "$build64" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-x86_64.cmake -DQUARNEX_ID_ONLY=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARNEX_NATIVE_BUILD="${QUARNEX_NATIVE_BUILD:-$PWD/build}" \
  -DQUARNEX_OTHER_WIDTH_TOLM="$PWD/$build/tests/windows/simulated/tolm.dll" >/dev/null
cmake --build "$build64" -j"$jobs"

# Wine: a 64-bit prefix of that build's own, run by the 64-bit loader (the
# one the toolchain file found: Debian keeps it out of PATH), as above.
wine64=$(sed -n 's/^QUARNEX_WINE64:[A-Z]*=//p' "$build64/CMakeCache.txt")
[ -x "$wine64" ] || wine64=wine64
export WINEPREFIX="$PWD/$build64/wineprefix" WINEARCH=win64
start_wine "$wine64"
(cd "$build64" && ctest --output-on-failure -j"$jobs" --repeat until-pass:2)
echo "Windows part, 64-bit: $((SECONDS - started64)) s" >&2
echo "Windows part: $((SECONDS - started)) s" >&2
