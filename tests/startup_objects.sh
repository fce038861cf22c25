#!/usr/bin/env bash
# What loading costs, checked on the built files (Linux): the library runs
# one constructor at load (the processor record's, in module_state.cpp), and
# the library and the command need no shared library beyond the C library;
# the hardware-access component needs no C++ runtime either. The command
# links no C++ streams (their initialisation is a good part of a start), and
# the tables' rows hold their texts: what the loader relocates and copies at
# start (.data.rel.ro) stays small, so a table of pointers added shows here.
set -euo pipefail
. "$(dirname "$0")/support/common.sh"
need readelf binutils
need nm binutils
build="$(quarnex_build_dir)"
passed=0
failed=0
check() {  # description, expected, actual
  if [ "$2" = "$3" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $1: expected '$2', got '$3'" >&2
  fi
}
needed() { readelf -d "$1" | awk '/NEEDED/ {gsub(/[][]/, "", $5); print $5}' | sort | paste -sd, -; }

check "constructors run when libquarnex.so is loaded" "_GLOBAL__sub_I_module_state.cpp" \
  "$(nm "$build/libquarnex.so" | awk '/_GLOBAL__sub_I_/ {print $3}' | paste -sd, -)"
check "libraries libquarnex.so needs" "libc.so.6" "$(needed "$build/libquarnex.so")"
check "libraries the command needs" "ld-linux-x86-64.so.2,libc.so.6" "$(needed "$build/quarnex")"
check "libraries libtolm.so.1 needs" "libc.so.6" "$(needed "$build/libtolm.so.1")"
check "symbols libquarnex.so exports" "QvFunc,QvFunc2" \
  "$(nm -D --defined-only "$build/libquarnex.so" | awk '{print $3}' | sort | paste -sd, -)"
# Size in KiB of a section, 0 where the file has none.
section_kib() {
  local size
  size="$(readelf -S -W "$1" | sed 's/^ *\[ *[0-9]*\] *//' | awk -v name="$2" '$1 == name {print $5; exit}')"
  echo $(((16#${size:-0}) / 1024))
}
at_most() {  # description, limit, actual
  if [ "$3" -le "$2" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $1: $3 KiB, more than $2 KiB" >&2
  fi
}
check "the command's C++ stream initialisers" "0" "$(nm "$build/quarnex" | grep -c '_ZNSt8ios_base4InitC' || true)"
at_most "what the loader relocates in the command (.data.rel.ro)" 64 "$(section_kib "$build/quarnex" .data.rel.ro)"
at_most "what the loader relocates in libquarnex.so (.data.rel.ro)" 48 "$(section_kib "$build/libquarnex.so" .data.rel.ro)"
at_most "what the loader relocates in libquarnexid.so (.data.rel.ro)" 24 "$(section_kib "$build/libquarnexid.so" .data.rel.ro)"
echo "startup objects: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
