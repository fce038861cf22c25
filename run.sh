#!/usr/bin/env bash
# Builds if needed (quietly; the build's own output goes to stderr), then runs
# the quarnex command with the given arguments.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
. ./cmake/ensure-deps.sh
ensure_native_deps >&2
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
fi
cmake --build build -j"$(nproc 2>/dev/null || echo 2)" --target quarnex_cli quarnex_shared >&2
cd "$OLDPWD"
exec "$here/build/quarnex" "$@"
