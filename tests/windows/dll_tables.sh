#!/usr/bin/env bash
# A Windows DLL's headers as objdump reads them (no Wine): the file is for the
# machine named, its export table names exactly the functions given (sorted
# and compared as a set; no decorated or extra names), and it imports system
# DLLs only: the C and C++ runtimes and winpthread are linked in.
#
#   dll_tables.sh OBJDUMP DLL FORMAT NAME...
#                 FORMAT: objdump's file format, pei-i386 or pei-x86-64
set -euo pipefail
objdump=${1:?objdump} dll=${2:?dll} format=${3:?format}
shift 3
headers=$("$objdump" -p "$dll")
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}
actual=$(sed -n 's/.*file format //p' <<<"$headers" | head -n 1)
[ "$actual" = "$format" ] || fail "$dll is $actual, not $format"
exports=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$headers" | awk '/\[/ && NR > 1 { print $NF }' | sort | tr '\n' ' ')
wanted=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
[ "$exports" = "$wanted" ] || fail "exported names: '$exports', not '$wanted'"
imports=$(awk '/DLL Name:/ { print $3 }' <<<"$headers" | sort -f | tr '\n' ' ')
for import in $imports; do
  case "${import,,}" in
  kernel32.dll | user32.dll | msvcrt.dll) ;;
  *) fail "imports $import, which Windows does not ship" ;;
  esac
done
echo "$dll: $actual; exports: $exports; imports: $imports"
exit "$status"
