#!/usr/bin/env bash
# Builds if needed (quietly: the build's own output goes to stderr, and only
# when something goes wrong), then runs the quarnex command with the given
# arguments.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
caller="$PWD"
cd "$here"
. ./cmake/ensure-deps.sh
ensure_build_deps >&2
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! { [ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo; } >"$log" 2>&1 ||
   ! cmake --build build -j"$(nproc 2>/dev/null || echo 2)" --target quarnex_cli quarnex_shared tolm >>"$log" 2>&1; then
  cat "$log" >&2
  echo "run.sh: the build failed" >&2
  exit 1
fi
cd "$caller"
"$here/build/quarnex" "$@"
