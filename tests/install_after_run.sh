#!/usr/bin/env bash
# `cmake --install` right after ./run.sh: the few targets run.sh builds bring
# everything installing takes (man pages, the identification library), so
# the install completes. The build's generated files that only those
# targets may bring are removed first, then those targets (as run.sh names
# them) are built and the build is installed into a temporary folder.
set -euo pipefail
. "$(dirname "$0")/support/common.sh"
build="$(quarnex_build_dir)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
targets="$(grep -o -- '--target [a-z_ ]*' "$quarnex_source/run.sh" | head -1 | cut -d" " -f2- | sed "s/ *$//")"
[ -n "$targets" ] || { echo "FAILED: no --target list in run.sh" >&2; exit 1; }
rm -f "$build"/quarnex.1.gz "$build"/quarnexid.3.gz "$build"/libquarnexid.so*
# shellcheck disable=SC2086 # the target names, one word each
if ! cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" --target $targets >"$work/log" 2>&1 ||
   ! DESTDIR="$work/root" cmake --install "$build" --prefix /usr >>"$work/log" 2>&1; then
  cat "$work/log" >&2
  echo "FAILED: cmake --install after building run.sh's targets ($targets)" >&2
  exit 1
fi
for file in usr/share/man/man1/quarnex.1.gz usr/bin/quarnex; do
  [ -e "$work/root/$file" ] || { echo "FAILED: $file not installed after run.sh's targets" >&2; exit 1; }
done
echo "ok: cmake --install completes after the targets ./run.sh builds ($targets)" >&2
