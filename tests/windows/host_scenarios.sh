#!/usr/bin/env bash
# What a Windows host sees of quarnex.dll, under Wine, one scenario per run:
#
#   tables         the DLL is 32-bit, its export table names exactly QvFunc and QvFunc2, it
#                  imports system DLLs only (objdump, no Wine)
#   id-tables      quarnexid.dll is for the build's machine (QUARNEX_PE_FORMAT),
#                  its export table names exactly the qxid_ functions of
#                  quarnexid.h, undecorated, it imports system DLLs only
#                  (objdump, no Wine)
#   answers        a C host loads the DLL and runs the usual sequence; without
#                  tolm.dll beside it, code -1 answers 0, the "Load library
#                  fail" message box is shown once, codes 25 to 28 answer N/A
#   same-as-linux  the host's answers are the Linux build's, byte for byte
#   command-same-as-linux  quarnex.exe --json on every machine file of the
#                  tests prints what the Linux build's quarnex prints
#   identification-same-as-linux  quarnex.exe's report shows the identification
#                  section (the report's first) the Linux build shows, and
#                  marks the same answers, for every machine file of
#                  the tests, and on this machine it gives the same
#                  "identification" object
#   planted        a tolm.dll in the host's folder, the working directory and
#                  on the search path is not loaded; one beside the DLL is
#   os-versions    the load-time OS version code for each Windows version that
#                  Wine can report, with and without a SysWow64 folder
#   component      the simulated tolm.dll beside the DLL, serving this
#                  machine's CPUID with a firmware whose timer is at port 1032,
#                  its timer on real time: code -1 answers 1032, no message
#   component-clock  the same: code 27 answers the time-stamp-counter rate
#                  that the Linux kernel measured, to 2%
#   component-absent  a tolm.dll that refuses to load: as without one
#   component-other-width  a tolm.dll built for the other width (a 32-bit one
#                  beside the 64-bit DLL: Windows cannot load it into the
#                  process): as without one, and the host ends normally
#   id-same-as-linux  quarnexid.dll alone in a folder with a C program
#                  linked to it (quarnexid_host.c): it runs with no other DLL
#                  beside it and identifies every machine file of the tests and
#                  this machine with the JSON of the Linux build's
#                  libquarnexid.so.1 (under the Wine of $QUARNEX_WINE: the
#                  64-bit build runs these two scenarios alone)
#   hostile-components  the simulated tolm.dll serving each hostile machine
#                  file of the tests: every check of the host holds, and the
#                  firmware cases answer their port (the DLL executes CPUID
#                  itself: the files' CPUID answers are tried in the test
#                  suite under Wine, against the simulator)
#
# The paths come from the environment (tests/windows/CMakeLists.txt), and the
# Wine that runs the build's programs, QUARNEX_WINE (64-bit Wine's loader for
# the 64-bit build). Wine runs
# without a display: its MessageBoxA then creates no window and returns at
# once; the message is observed through Wine's relay trace of the call.
# Exit status 77 means skipped.
set -euo pipefail
scenario=${1:?scenario}

export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
export WINEPREFIX=${WINEPREFIX:?}
unset DISPLAY WAYLAND_DISPLAY

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}
wine() { command "${QUARNEX_WINE:-wine}" "$@"; }
# Wine's drive Z: is the Unix root.
windows_path() { printf 'Z:%s' "$1"; }
# Every machine file and dump of the tests, sorted.
machine_files() { find "$QUARNEX_SOURCE_DIR/tests/dumps" "$QUARNEX_SOURCE_DIR/tests/machines" -type f | sort; }
# The answer of code $1 in the host's output file $2.
answer() { awk -F'\t' -v code="$1" '$1 == code { sub(/^[^\t]*\t/, ""); print; exit }' "$2"; }

# The host on the DLL at $1 (a Windows path), from the working directory $2;
# answers in $work/answers.txt, standard error with the relay trace of
# MessageBoxA in $work/trace.txt. Extra environment: the words after $2.
run_host() {
  local library=$1 directory=$2
  shift 2
  local host_status=0
  (cd "$directory" && env "$@" WINEDEBUG=-all,+relay "${QUARNEX_WINE:-wine}" "$QUARNEX_HOST_RUN" "$library") \
    </dev/null >"$work/answers.txt" 2>"$work/trace.txt" || host_status=$?
  if [ "$host_status" -ne 0 ]; then
    fail "the host exited with status $host_status"
    grep '^quarnex_host' "$work/trace.txt" >&2 || true
  fi
}

# Relay tracing of MessageBoxA only, so that a traced run stays fast.
trace_message_box() {
  wine reg add 'HKCU\Software\Wine\Debug' /v RelayInclude /t REG_SZ /d 'user32.MessageBoxA' /f >/dev/null 2>&1
}
# How many times the host called MessageBoxA(NULL, "Load library fail", "Error", MB_OK)
# (the trace writes each argument in as many digits as a pointer has).
load_failures_shown() {
  grep -c 'Call user32\.MessageBoxA(0\{8,16\},[0-9a-f]* "Load library fail",[0-9a-f]* "Error",0\{8,16\})' \
    "$work/trace.txt" || true
}
messages_shown() { grep -c 'Call user32\.MessageBox' "$work/trace.txt" || true; }

# A folder that holds only a copy of the DLL (and what else is named).
lone_dll() {
  local folder=$1
  shift
  mkdir -p "$folder"
  cp "$QUARNEX_DLL" "$@" "$folder/"
}

expect_no_component() {
  local shown
  shown=$(load_failures_shown)
  [ "$shown" = 1 ] || fail "$1: the Load library fail message was shown $shown times, not once"
  [ "$(messages_shown)" = "$shown" ] || fail "$1: another message box was shown"
  [ "$(answer -1 "$work/answers.txt")" = 0 ] || fail "$1: code -1 answers '$(answer -1 "$work/answers.txt")', not 0"
  local code
  for code in 25 26 27 28; do
    [ "$(answer $code "$work/answers.txt")" = N/A ] || fail "$1: code $code answers '$(answer $code "$work/answers.txt")'"
  done
}

# The host with the simulated tolm.dll beside the DLL, serving this machine
# (its CPUID as the Windows build reads it) with ACPI tables whose PM1a event
# block is at 0x400, so that the timer answers at 0x408 = 1032; the timer runs
# on real time.
run_with_component() {
  # This machine's recording, with the simulated component in place of the
  # one that Wine lacks (the recording says "tolm absent"), and a timer
  # port added before the recording's end line.
  (cd "$work" && wine "$QUARNEX_CLI" --raw </dev/null | tr -d '\r') | grep -v -e '^tolm absent$' -e '^end$' \
    >"$work/machine.txt"
  printf 'acpi 400\nend\n' >>"$work/machine.txt"
  QUARNEX_HOST_RUN=$QUARNEX_HOST
  lone_dll "$work/lib" "$QUARNEX_SIMULATED_TOLM"
  trace_message_box
  run_host "$(windows_path "$work/lib/quarnex.dll")" "$work" \
    QUARNEX_TOLM_MACHINE="$(windows_path "$work/machine.txt")" QUARNEX_TOLM_CLOCK=real
}

case "$scenario" in
tables)
  bash "$(dirname "$0")/dll_tables.sh" "${QUARNEX_OBJDUMP:-i686-w64-mingw32-objdump}" "$QUARNEX_DLL" \
    "${QUARNEX_PE_FORMAT:-pei-i386}" QvFunc QvFunc2 || fail "quarnex.dll's tables"
  ;;

id-tables)
  # shellcheck disable=SC2046  # one name a word
  bash "$(dirname "$0")/dll_tables.sh" "${QUARNEX_OBJDUMP:?}" "$QUARNEXID_DLL" "${QUARNEX_PE_FORMAT:?}" \
    $(grep -oE 'QXID_CALL +qxid_[a-z0-9_]+' "$QUARNEX_SOURCE_DIR/include/quarnexid.h" | awk '{ print $2 }') ||
    fail "quarnexid.dll's tables"
  ;;

answers)
  QUARNEX_HOST_RUN=$QUARNEX_HOST
  lone_dll "$work/lib"
  trace_message_box
  run_host "$(windows_path "$work/lib/quarnex.dll")" "$work"
  expect_no_component "without tolm.dll"
  [ "$(answer 33 "$work/answers.txt")" = B12.0817.01 ] || fail "code 33"
  [ "$(wc -l <"$work/answers.txt")" = 38 ] || fail "the sequence has $(wc -l <"$work/answers.txt") answers, not 38"
  cat "$work/answers.txt"
  ;;

same-as-linux)
  native=${QUARNEX_NATIVE_BUILD:-}
  if [ ! -f "$native/libquarnex.so" ] || [ ! -x "$native/tests/windows/quarnex_host" ]; then
    echo "no native build at '$native' (libquarnex.so, tests/windows/quarnex_host): skipped" >&2
    exit 77
  fi
  mkdir -p "$work/linux"
  cp "$native/libquarnex.so" "$work/linux/"  # without libtolm.so.1, like the DLL without tolm.dll
  (cd "$work" && "$native/tests/windows/quarnex_host" "$work/linux/libquarnex.so") >"$work/linux.txt" 2>/dev/null ||
    fail "the Linux host failed"
  QUARNEX_HOST_RUN=$QUARNEX_HOST
  lone_dll "$work/lib"
  run_host "$(windows_path "$work/lib/quarnex.dll")" "$work"
  if ! diff -u --label linux --label windows "$work/linux.txt" "$work/answers.txt"; then
    fail "the Windows DLL answers differently from the Linux build"
  fi
  ;;

command-same-as-linux)
  native=${QUARNEX_NATIVE_BUILD:-}
  if [ ! -x "$native/quarnex" ]; then
    echo "no native build at '$native' (quarnex): skipped" >&2
    exit 77
  fi
  # Wine reads the same absolute paths (they are on its drive Z:, the working
  # drive), so both print the same "file" keys.
  arguments=(--json)
  while IFS= read -r file; do arguments+=(--dump "$file"); done < <(machine_files)
  (cd "$work" && "$native/quarnex" "${arguments[@]}") >"$work/linux.txt" || fail "the Linux command failed"
  (cd "$work" && wine "$QUARNEX_CLI" "${arguments[@]}" </dev/null | tr -d '\r') >"$work/windows.txt" ||
    fail "quarnex.exe failed"
  [ -s "$work/linux.txt" ] || fail "no answers"
  if ! diff -u --label linux --label windows "$work/linux.txt" "$work/windows.txt"; then
    fail "quarnex.exe answers differently from the Linux build"
  fi
  echo "$(wc -l <"$work/windows.txt") machine files, the same answers"
  ;;

identification-same-as-linux)
  native=${QUARNEX_NATIVE_BUILD:-}
  if [ ! -x "$native/quarnex" ]; then
    echo "no native build at '$native' (quarnex): skipped" >&2
    exit 77
  fi
  arguments=(--color never)
  while IFS= read -r file; do arguments+=(--dump "$file"); done < <(machine_files)
  # The "== FILE" line of each machine, its identification section and the
  # answers marked as contradicted, with the identified value under each.
  sections() {
    awk '/^== / {print; next} /^Processor \(Quarnex.s identification\)$/ {on = 1} /^$/ {on = 0}
         /^! / {print; marked = 1; next} marked && /^    identified:/ {print; next} {marked = 0} on'
  }
  (cd "$work" && "$native/quarnex" "${arguments[@]}") | sections >"$work/linux.txt" || fail "the Linux command failed"
  (cd "$work" && wine "$QUARNEX_CLI" "${arguments[@]}" </dev/null | tr -d '\r') | sections >"$work/windows.txt" ||
    fail "quarnex.exe failed"
  grep -q '^  Code name:' "$work/linux.txt" || fail "no identification section"
  grep -q '^! ' "$work/linux.txt" || fail "no answer marked as contradicted"
  if ! diff -u --label linux --label windows "$work/linux.txt" "$work/windows.txt"; then
    fail "quarnex.exe identifies the machine files differently from the Linux build"
  fi
  # This machine: the same leaves read on every logical processor.
  identification() { python3 -c 'import json, sys; print(json.dumps(json.load(sys.stdin)["identification"]))'; }
  "$native/quarnex" --json | identification >"$work/linux-here.txt" || fail "the Linux command failed here"
  wine "$QUARNEX_CLI" --json </dev/null | tr -d '\r' | identification >"$work/windows-here.txt" ||
    fail "quarnex.exe failed here"
  if ! diff -u --label linux --label windows "$work/linux-here.txt" "$work/windows-here.txt"; then
    fail "quarnex.exe identifies this machine differently from the Linux build"
  fi
  echo "$(grep -c '^== ' "$work/windows.txt") machine files and this machine, the same identification"
  ;;

planted)
  # The host in a folder with a tolm.dll, started from there, with that folder
  # on the search path too; the DLL alone in another folder.
  mkdir -p "$work/host"
  cp "$QUARNEX_HOST" "$QUARNEX_PLANTED" "$work/host/"
  QUARNEX_HOST_RUN=$work/host/$(basename "$QUARNEX_HOST")
  lone_dll "$work/lib"
  trace_message_box
  run_host "$(windows_path "$work/lib/quarnex.dll")" "$work/host" WINEPATH="$(windows_path "$work/host")"
  if grep -q 'planted tolm.dll was loaded' "$work/trace.txt"; then
    fail "a tolm.dll that is not beside quarnex.dll was loaded"
  fi
  expect_no_component "tolm.dll only in the host's folder"
  # The same component beside the DLL is loaded, and no message is shown.
  lone_dll "$work/beside" "$QUARNEX_PLANTED"
  run_host "$(windows_path "$work/beside/quarnex.dll")" "$work"
  grep -q 'planted tolm.dll was loaded' "$work/trace.txt" || fail "the tolm.dll beside quarnex.dll was not loaded"
  [ "$(messages_shown)" = 0 ] || fail "a message box was shown although tolm.dll was loaded"
  ;;

os-versions)
  key="HKCU\\Software\\Wine\\AppDefaults\\$(basename "$QUARNEX_OS_CODE")"
  folder=$WINEPREFIX/drive_c/windows/syswow64
  made_folder=0
  # shellcheck disable=SC2317  # run by the trap
  cleanup() {
    wine reg delete "$key" /f >/dev/null 2>&1 || true
    [ "$made_folder" = 0 ] || rmdir "$folder" 2>/dev/null || true
    rm -rf "$work"
  }
  trap cleanup EXIT
  existing=$(find "$WINEPREFIX/drive_c/windows" -maxdepth 1 -iname syswow64 | head -n 1)
  # Wine's name for the version it reports, the code without and with a
  # SysWow64 folder. Windows 8.1 and 10 report 6.2 to a program without a
  # manifest that claims them, as Wine does.
  while read -r version without with; do
    wine reg add "$key" /v Version /t REG_SZ /d "$version" /f </dev/null >/dev/null 2>&1
    for wow64 in 0 1; do
      want=$([ "$wow64" = 1 ] && echo "$with" || echo "$without")
      if [ "$wow64" = 1 ] && [ -z "$existing" ]; then
        mkdir -p "$folder" && made_folder=1
      elif [ "$wow64" = 0 ] && [ -n "$existing" ]; then
        continue  # a 64-bit prefix: its SysWow64 folder stays
      fi
      read -r code reported platform seen < <(wine "$QUARNEX_OS_CODE" </dev/null | tr -d '\r')
      if [ "$code" = "$want" ] && [ "$seen" = "$wow64" ]; then
        echo "$version: $reported platform $platform, SysWow64 $seen: $code"
      else
        fail "$version ($reported platform $platform, SysWow64 $seen): code $code, want $want"
      fi
      if [ "$made_folder" = 1 ]; then
        rmdir "$folder"
        made_folder=0
      fi
    done
  done <<'EOF'
win31     9  9
win95     10 10
win98     12 12
winme     15 15
nt351     13 13
nt40      13 13
win2k     14 14
winxp     16 16
win2003   0  0
vista     18 19
win2008   18 19
win7      20 21
win2008r2 20 21
win8      22 23
win81     22 23
win10     22 23
EOF
  ;;

component)
  run_with_component
  [ "$(messages_shown)" = 0 ] || fail "a message box was shown although tolm.dll was loaded"
  [ "$(answer -1 "$work/answers.txt")" = 1032 ] || fail "code -1 answers '$(answer -1 "$work/answers.txt")', not 1032"
  ;;

component-clock)
  # The kernel's rate: its refined calibration when it made one, else the
  # first estimate.
  kernel=$({ dmesg 2>/dev/null || journalctl -k -b 2>/dev/null || true; } |
    sed -n -e 's/.*tsc: Refined TSC clocksource calibration: \([0-9.]*\) MHz.*/\1/p' \
      -e 's/.*tsc: Detected \([0-9.]*\) MHz processor.*/\1/p' | tail -n 1)
  if [ -z "$kernel" ]; then
    echo "the kernel's time-stamp-counter rate is not readable (dmesg): skipped" >&2
    exit 77
  fi
  # The library times the counter on a thread pinned to the first processor;
  # on a busy machine the scheduler may stop that thread for milliseconds
  # between a counter read and the timer read, which no measurement of 10 ms
  # survives. So up to three runs: the first within 2% passes.
  within=0
  for attempt in 1 2 3; do
    run_with_component
    measured=$(answer 27 "$work/answers.txt")
    echo "run $attempt: code 27 answers $measured MHz; the kernel's time-stamp-counter rate: $kernel MHz"
    if awk -v m="$measured" -v k="$kernel" 'BEGIN { d = m - k; if (d < 0) d = -d; exit !(m + 0 > 0 && d <= 0.02 * k) }'; then
      within=1
      break
    fi
  done
  [ "$within" = 1 ] || fail "code 27 is more than 2% from the kernel's $kernel MHz in three runs"
  ;;

component-absent)
  printf 'quarnex-machine 1\ntolm absent\n' >"$work/machine.txt"
  QUARNEX_HOST_RUN=$QUARNEX_HOST
  lone_dll "$work/lib" "$QUARNEX_SIMULATED_TOLM"
  trace_message_box
  run_host "$(windows_path "$work/lib/quarnex.dll")" "$work" QUARNEX_TOLM_MACHINE="$(windows_path "$work/machine.txt")"
  grep -q 'simulated tolm.dll: the machine file says the component is absent' "$work/trace.txt" ||
    fail "the simulated tolm.dll was not asked to load"
  expect_no_component "a tolm.dll that refuses to load"
  ;;

component-other-width)
  if [ ! -f "${QUARNEX_OTHER_WIDTH_TOLM:-}" ]; then
    echo "no tolm.dll of the other width (QUARNEX_OTHER_WIDTH_TOLM): skipped" >&2
    exit 77
  fi
  QUARNEX_HOST_RUN=$QUARNEX_HOST
  lone_dll "$work/lib" "$QUARNEX_OTHER_WIDTH_TOLM"
  trace_message_box
  run_host "$(windows_path "$work/lib/quarnex.dll")" "$work"
  expect_no_component "a tolm.dll of the other width"
  [ "$(wc -l <"$work/answers.txt")" = 38 ] || fail "the sequence has $(wc -l <"$work/answers.txt") answers, not 38"
  ;;

hostile-components)
  QUARNEX_HOST_RUN=$QUARNEX_HOST
  lone_dll "$work/lib" "$QUARNEX_SIMULATED_TOLM"
  checked=0
  for machine in "$QUARNEX_SOURCE_DIR"/tests/machines/hostile-*.txt; do
    name=$(basename "$machine" .txt)
    run_host "$(windows_path "$work/lib/quarnex.dll")" "$work" QUARNEX_TOLM_MACHINE="$(windows_path "$machine")"
    [ "$(wc -l <"$work/answers.txt")" = 38 ] || fail "$name: the sequence has $(wc -l <"$work/answers.txt") answers"
    # Tables past the top of memory: no port; an event block at FFF8h: the
    # timer at port 0; every other file: tables at 400h, the timer at 1032.
    case $name in
    hostile-root-table-top | hostile-pm1a-wrap) want=0 ;;
    *) want=1032 ;;
    esac
    [ "$(answer -1 "$work/answers.txt")" = "$want" ] || fail "$name: code -1 answers '$(answer -1 "$work/answers.txt")'"
    if [ "$name" = hostile-root-table-top ]; then
      for code in 25 26 27 28; do
        [ "$(answer $code "$work/answers.txt")" = N/A ] || fail "$name: code $code answers '$(answer $code "$work/answers.txt")'"
      done
    fi
    checked=$((checked + 1))
  done
  [ "$checked" -ge 8 ] || fail "only $checked hostile machine files"
  echo "$checked hostile machine files"
  ;;

id-same-as-linux)
  native=${QUARNEX_NATIVE_BUILD:-}/tests/windows/quarnexid_host
  if [ ! -x "$native" ]; then
    echo "no native build at '${QUARNEX_NATIVE_BUILD:-}' (tests/windows/quarnexid_host): skipped" >&2
    exit 77
  fi
  mkdir "$work/lib"
  cp "$QUARNEXID_DLL" "$QUARNEXID_HOST" "$work/lib/"
  sources=()
  while IFS= read -r file; do sources+=("$file"); done < <(machine_files)
  sources+=(this)
  (cd "$work" && "$native" "${sources[@]}") >"$work/linux.txt" || fail "the Linux host failed"
  (cd "$work" && "${QUARNEX_WINE:-wine}" "$work/lib/$(basename "$QUARNEXID_HOST")" "${sources[@]}" </dev/null |
    tr -d '\r') >"$work/windows.txt" || fail "the host failed beside quarnexid.dll alone"
  [ "$(grep -c '^{' "$work/windows.txt")" = "${#sources[@]}" ] || fail "not every source was identified"
  if ! diff -u --label linux --label windows "$work/linux.txt" "$work/windows.txt"; then
    fail "quarnexid.dll identifies differently from the Linux build"
  fi
  echo "${#sources[@]} sources (machine files, dumps, this machine), the same identification"
  ;;

*)
  echo "unknown scenario: $scenario" >&2
  exit 2
  ;;
esac
exit "$status"
