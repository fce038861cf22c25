#!/usr/bin/env bash
# The library's folders are layers: each includes only its own folder and the
# folders below it, and its code calls only functions defined there, so the
# call graph reads top-down. The processor catalog stands beside the library
# and the library never includes it. Includes are read from the sources;
# calls from the symbols of the built objects (a member function declared in
# a shared header is defined in one layer and called from others).
set -euo pipefail
cd "$(dirname "$0")/.."
# Each layer with the folders it may include (itself included).
allowed() {
  case "$1" in
    core) echo "core" ;;
    platform) echo "core platform" ;;
    probe) echo "core platform probe" ;;
    identify|cache) echo "core platform probe $1" ;;
    clock) echo "core platform probe identify clock" ;;
    detection) echo "core platform probe identify cache clock detection" ;;
    modelname) echo "core platform probe modelname" ;;
    report) echo "core platform probe modelname report" ;;
    api) echo "core platform probe identify cache clock detection modelname report api" ;;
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

# Calls: every function an object of a layer needs that another layer's
# objects define is defined in a layer it may use.
. tests/support/common.sh
need nm binutils
objects="$(quarnex_build_dir)/CMakeFiles"
symbols="$(mktemp -d)"
trap 'rm -rf "$symbols"' EXIT
# The objects of the sources there are now (a moved source leaves its old
# object behind in the build folder).
while IFS= read -r source; do
  layer=$(cut -d/ -f2 <<<"$source")
  for object in "$objects"/quarnex_objects.dir/"$source".o "$objects"/quarnex_catalog.dir/"$source".o; do
    [ -f "$object" ] || continue
    nm -P --defined-only "$object" | awk -v l="$layer" '$2 ~ /^[TDBRVW]$/ {print $1, l}' >>"$symbols/defined"
    nm -P -u "$object" | awk -v l="$layer" '{print $1, l}' >>"$symbols/used"
  done
done < <(find src -name '*.cpp')
[ -s "$symbols/used" ] || { echo "FAILED: no objects of the library in $objects" >&2; exit 1; }
sort -u -o "$symbols/defined" "$symbols/defined"
sort -u -o "$symbols/used" "$symbols/used"
# symbol, using layer, defining layer; a symbol defined in several layers (an
# inline function) is fine when one of them may be used.
while read -r symbol user definers; do
  ok=" $(allowed "$user") "
  fine=0
  for definer in $definers; do
    case "$ok" in *" $definer "*) fine=1 ;; esac
  done
  if [ "$fine" = 0 ]; then
    echo "FAILED: src/$user calls $(c++filt "$symbol"), defined in src/${definers// /, src/}" >&2
    failed=1
  fi
done < <(join "$symbols/used" <(awk '{a[$1] = a[$1] " " $2} END {for (s in a) print s a[s]}' "$symbols/defined" | sort))
[ "$failed" = 0 ] && echo "layers: every include and every call points down"
exit "$failed"
