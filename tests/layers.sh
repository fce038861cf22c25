#!/usr/bin/env bash
# The library's folders are layers: each includes only its own folder and the
# folders below it, and its code calls only functions defined there, so the
# call graph reads top-down. quarnexid (its catalog, its reading of this
# machine, its C interface) stands beside the library: it includes headers of
# src/ and sim/ but the library never includes it. Includes are read from the
# sources;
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
    quarnexid/platform) echo "core platform catalog quarnexid/platform" ;;
    quarnexid/api) echo "core platform catalog sim quarnexid/platform quarnexid/api" ;;
    *) echo "" ;;
  esac
}
# The layer of a folder of the sources: src/X is X; quarnexid/catalog is
# catalog (included as "catalog/..."), quarnexid/X is quarnexid/X.
layer_of() {
  case "$1" in
    src/*) cut -d/ -f2 <<<"$1" ;;
    quarnexid/catalog*) echo catalog ;;
    quarnexid/*) cut -d/ -f1-2 <<<"$1" ;;
  esac
}
# The layer an include names: "quarnexid/api/x.h" quarnexid/api, else its
# first folder.
included_layer() {
  case "$1" in
    quarnexid/*) cut -d/ -f1-2 <<<"$1" ;;
    *) echo "${1%%/*}" ;;
  esac
}
failed=0
for dir in src/*/ quarnexid/*/; do
  dir=${dir%/}
  # A folder without sources (quarnexid/abi: the recorded interface) is no layer.
  [ -n "$(find "$dir" -name '*.cpp' -o -name '*.h' | head -1)" ] || continue
  layer=$(layer_of "$dir")
  ok=" $(allowed "$layer") "
  if [ "$ok" = "  " ]; then
    echo "FAILED: $dir is not in the list of layers (tests/layers.sh)" >&2
    failed=1
    continue
  fi
  while IFS=: read -r file line target; do
    [ -n "$file" ] || continue
    folder=$(included_layer "$target")
    case "$ok" in
      *" $folder "*) ;;
      *) echo "FAILED: $file:$line: $dir includes $target" >&2; failed=1 ;;
    esac
  done < <(grep -rnoE '#include "[a-z_]+/[^"]+"' "$dir" | sed -E 's/#include "([^"]+)"/\1/')
done

# The command identifies through quarnexid's C interface alone
# (include/quarnexid.h), never its catalog or its internals; its one other
# way in is the loading of the readings it takes itself on the processors
# its queries visit (quarnexid/api/captured_system.h, no catalog type in it).
while IFS=: read -r file line target; do
  [ -n "$file" ] || continue
  [ "$target" = "quarnexid/api/captured_system.h" ] && continue
  echo "FAILED: $file:$line: the command includes $target (quarnexid.h is its way to the identification)" >&2
  failed=1
done < <(grep -rnoE '#include "(catalog|quarnexid)/[^"]+"' cli | sed -E 's/#include "([^"]+)"/\1/')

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
  layer=$(layer_of "$source")
  for object in "$objects"/quarnex_objects.dir/"$source".o "$objects"/quarnexid_objects.dir/"$source".o; do
    [ -f "$object" ] || continue
    nm -P --defined-only "$object" | awk -v l="$layer" '$2 ~ /^[TDBRVW]$/ {print $1, l}' >>"$symbols/defined"
    nm -P -u "$object" | awk -v l="$layer" '{print $1, l}' >>"$symbols/used"
  done
done < <(find src quarnexid -name '*.cpp')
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
    echo "FAILED: layer $user calls $(c++filt "$symbol"), defined in layer ${definers// /, layer }" >&2
    failed=1
  fi
done < <(join "$symbols/used" <(awk '{a[$1] = a[$1] " " $2} END {for (s in a) print s a[s]}' "$symbols/defined" | sort))
[ "$failed" = 0 ] && echo "layers: every include and every call points down"
exit "$failed"
