#!/usr/bin/env bash
# The example host (examples/host.c) gives its caller the affinity mask back:
# started on one processor other than 0 (the library moves it to processor
# 0, the default affinity argument's), it ends the sequence on that mask.
set -euo pipefail
. "$(dirname "$0")/support/common.sh"
need taskset util-linux
build="$(quarnex_build_dir)"
host="$build/examples/quarnex_example_host"
[ -x "$host" ] || { echo "SKIPPED $(basename "$0"): no example host in $build" >&2; exit 0; }
# A processor this shell may run on, other than 0.
other="$(python3 -c 'import os; print(min((c for c in os.sched_getaffinity(0) if c), default=""))')"
[ -n "$other" ] || { echo "SKIPPED $(basename "$0"): this process may run on processor 0 alone" >&2; exit 0; }
out="$(taskset -c "$other" "$host")" || {
  echo "FAILED: the example host on processor $other: $out" >&2
  exit 1
}
expect_line "$out" "^Affinity: *the caller's mask, as before the queries$" "the example host restores the mask"
# The library itself leaves the process where it moved it: the host is what
# puts it back (a host without the restore ends on processor 0).
expect_line "$out" '^Version: *B12\.0817\.01$' "the example host ran the sequence"
# Seen from outside where strace is there: the last mask the host's thread
# is given is the one it started with.
if command -v strace >/dev/null 2>&1; then
  trace="$(mktemp)"
  trap 'rm -f "$trace"' EXIT
  if strace -o "$trace" -e trace=sched_setaffinity taskset -c "$other" "$host" >/dev/null 2>&1; then
    last="$(grep 'sched_setaffinity(0,' "$trace" | tail -1)"
    expect_line "$last" "sched_setaffinity(0, [0-9]*, \[$other\]) *= 0" "the host's last mask is its own"
  fi
fi
echo "ok: the example host ends on the mask it was started with (processor $other)" >&2
