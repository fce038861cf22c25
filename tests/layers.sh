#!/usr/bin/env bash
# The library's folders are layers: each includes only its own folder and the
# folders below it, so the call graph reads top-down. The processor catalog
# stands beside the library and the library never includes it.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each layer with the folders it may include (itself included).
allowed() {
  case "$1" in
    core) echo "core" ;;
    platform) echo "core platform" ;;
    probe) echo "core platform probe" ;;
    identify|clock|cache) echo "core platform probe $1" ;;
    modelname) echo "core platform probe modelname" ;;
    report) echo "core platform probe modelname report" ;;
    api) echo "core platform probe identify clock cache modelname report api" ;;
    catalog) echo "core platform catalog" ;;
    *) echo "" ;;
  esac
}
failed=0
for dir in src/*/; do
  layer=$(basename "$dir")
  ok=" $(allowed "$layer") "
  if [ "$ok" = "  " ]; then
    echo "FAILED: src/$layer is not in the list of layers (tests/layers.sh)" >&2
    failed=1
    continue
  fi
  while IFS=: read -r file line target; do
    [ -n "$file" ] || continue
    folder=${target%%/*}
    case "$ok" in
      *" $folder "*) ;;
      *) echo "FAILED: $file:$line: src/$layer includes $target" >&2; failed=1 ;;
    esac
  done < <(grep -rnoE '#include "[a-z_]+/[^"]+"' "$dir" | sed -E 's/#include "([^"]+)"/\1/')
done
[ "$failed" = 0 ] && echo "layers: every include points down"
exit "$failed"
