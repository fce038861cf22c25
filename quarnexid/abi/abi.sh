#!/usr/bin/env bash
# The exported interface of libquarnexid.so.1 against its recorded baseline,
# libquarnexid.so.1.abi beside this script (libabigail: abidw and abidiff,
# Debian package abigail-tools).
#
#   quarnexid/abi/abi.sh check  [LIBRARY]   fails on any change but an addition
#   quarnexid/abi/abi.sh record [LIBRARY]   writes the baseline anew
#   quarnexid/abi/abi.sh self-check [LIBRARY]
#       the check itself, on copies of the baseline edited to stand for a
#       library that lost a function, one whose function returns another
#       type (both must fail) and one that gained a function (must pass)
#
# LIBRARY is build/libquarnexid.so.1 unless given; it must carry its debug
# information (a RelWithDebInfo or Debug build), from which the types of
# every exported function are read. Only the types that include/quarnexid.h
# defines are compared: the handle's own structure is private to the library
# and may change freely.
#
# What passes: functions added. What fails: a function removed or renamed, an
# argument or return type changed, anything else abidiff reports. (The status
# values and the flag names are constants the compiler records no type for:
# the interface's own tests hold them.)
#
# When the check fails, either undo the change or make it a new SONAME:
#   1. move the SOVERSION of the quarnexid target to the next number
#      (libquarnexid.so.2) and QXID_API_VERSION's major part with it; the
#      Debian package's name follows (libquarnexid2);
#   2. run `quarnexid/abi/abi.sh record` and commit the new baseline with the
#      change. Re-recording without moving the SONAME breaks every program
#      built against the old library; it is right only after additions, to
#      hold them from then on.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source_dir="$(cd "$here/../.." && pwd)"
baseline="${QUARNEXID_ABI_BASELINE:-$here/libquarnexid.so.1.abi}"
mode="${1:-}"
library="${2:-$source_dir/build/libquarnexid.so.1}"

for tool in abidw abidiff readelf; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED the ABI check: $tool is missing (Debian: apt-get install abigail-tools binutils)" >&2
    exit 77
  fi
done
[ -f "$library" ] || { echo "FAILED: $library does not exist (build it first)" >&2; exit 1; }
if ! readelf -S "$library" | grep -q '\.debug_info'; then
  echo "FAILED: $library has no debug information; build with -DCMAKE_BUILD_TYPE=RelWithDebInfo" >&2
  exit 1
fi

case "$mode" in
  record)
    # No source locations, build folders or libraries needed in the file,
    # and the sources' paths from the top of the tree: the same library
    # records the same baseline from any checkout and any build folder.
    abidw --no-corpus-path --no-show-locs --no-comp-dir-path --no-elf-needed --type-id-style hash \
      --exported-interfaces-only --headers-dir "$source_dir/include" --drop-private-types "$library" |
      sed "s|path='$source_dir/|path='|" >"$baseline.new"
    mv "$baseline.new" "$baseline"
    echo "recorded $baseline from $library" >&2
    ;;
  check)
    [ -f "$baseline" ] || { echo "FAILED: no baseline at $baseline (quarnexid/abi/abi.sh record)" >&2; exit 1; }
    # abidiff's status is a bit set: 1 an error, 2 a usage error, 4 a change,
    # 8 an incompatible change. Added functions are left out of the report
    # (--no-added-syms), so whatever remains fails.
    status=0
    out="$(abidiff --no-added-syms --exported-interfaces-only --headers-dir2 "$source_dir/include" --drop-private-types \
      "$baseline" "$library" 2>&1)" || status=$?
    if [ "$status" -ne 0 ]; then
      echo "$out" >&2
      if [ $((status & 8)) -ne 0 ]; then
        echo "FAILED: libquarnexid.so.1 breaks its callers (abidiff status $status, incompatible change)" >&2
      elif [ $((status & 3)) -ne 0 ]; then
        echo "FAILED: abidiff could not compare (status $status)" >&2
      else
        echo "FAILED: the exported interface changed (abidiff status $status) beyond additions" >&2
      fi
      echo "Undo the change, or move the SONAME and re-record: see $here/abi.sh" >&2
      exit 1
    fi
    echo "ok: $library keeps the interface of $baseline" >&2
    ;;
  self-check)
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
    # A function the library has and the baseline names otherwise: the
    # library lost the baseline's.
    sed "s/'qxid_brand'/'qxid_brand_lost'/; s/'qxid_brand@@/'qxid_brand_lost@@/" "$baseline" >"$work/removed.abi"
    # qxid_family recorded with qxid_brand's return type (a text, not a number).
    awk '/<function-decl name=.qxid_brand. / { brand = 1 }
         brand && /<return type-id=/ { match($0, /type-id=.[^'"'"']*./); text = substr($0, RSTART, RLENGTH); brand = 0 }
         { lines[NR] = $0 }
         END {
           for (i = 1; i <= NR; ++i) {
             if (lines[i] ~ /<function-decl name=.qxid_family. /) family = 1
             if (family && lines[i] ~ /<return type-id=/) { sub(/type-id=.[^'"'"']*./, text, lines[i]); family = 0 }
             print lines[i]
           }
         }' "$baseline" >"$work/changed.abi"
    # qxid_hypervisor left out of the baseline: the library added it.
    awk '/<elf-symbol name=.qxid_hypervisor. / { next }
         /<function-decl name=.qxid_hypervisor. / { skip = 1 }
         skip { if (/<\/function-decl>/) skip = 0; next }
         { print }' "$baseline" >"$work/added.abi"
    for edited in removed changed added; do
      if cmp -s "$baseline" "$work/$edited.abi"; then
        echo "FAILED: the baseline could not be edited for the $edited case" >&2
        exit 1
      fi
    done
    failed=0
    for edited in removed changed added; do
      status=0
      QUARNEXID_ABI_BASELINE="$work/$edited.abi" "$0" check "$library" >"$work/$edited.log" 2>&1 || status=$?
      case "$edited:$status" in
        added:0 | removed:1 | changed:1) echo "ok: a library that $edited a function: check status $status" >&2 ;;
        *)
          cat "$work/$edited.log" >&2
          echo "FAILED: a library that $edited a function: check status $status" >&2
          failed=1
          ;;
      esac
    done
    exit "$failed"
    ;;
  *)
    echo "usage: $0 check|record|self-check [LIBRARY]" >&2
    exit 2
    ;;
esac
