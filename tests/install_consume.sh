#!/usr/bin/env bash
# Installs the build into a temporary prefix and builds two small consumers
# against it, one with find_package(Quarnex) and one with pkg-config, and
# runs them; the same for the identification examples in C, C++ and Python
# (this machine and a dump, with no quarnex command on PATH); then all of it
# with the contents of the Debian packages.
set -euo pipefail
. "$(dirname "$0")/support/common.sh"
need pkg-config pkg-config
need cc gcc
need c++ g++
build="$(quarnex_build_dir)"
dump="$quarnex_source/tests/dumps/modern/libcpuid/12th-gen-intel-core-i9-12900k.test"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
log="$work/log"
run_logged() {
  if ! "$@" >"$log" 2>&1; then
    cat "$log" >&2
    echo "FAILED: $*" >&2
    exit 1
  fi
}

# consume PREFIX LIBDIR WHAT: checks the installed files and builds and runs
# the example host both ways.
consume() {
  local prefix="$1" libdir="$2" what="$3" out
  for file in include/quarnex.h "$libdir/libquarnex.so" "$libdir/libquarnex.so.12" \
              "$libdir/cmake/Quarnex/QuarnexConfig.cmake" "$libdir/pkgconfig/quarnex.pc" \
              bin/quarnex share/man/man1/quarnex.1.gz share/man/man5/quarnex-machine.5.gz \
              share/bash-completion/completions/quarnex share/zsh/vendor-completions/_quarnex; do
    [ -e "$prefix/$file" ] || { echo "FAILED: $what: $file is missing" >&2; exit 1; }
  done
  # The component beside the library, by its SONAME only; no library in bin/.
  if [ -e "$build/libtolm.so.1" ]; then
    [ -e "$prefix/$libdir/libtolm.so.1" ] || { echo "FAILED: $what: $libdir/libtolm.so.1 is missing" >&2; exit 1; }
    expect_line "$(readelf -d "$prefix/$libdir/libtolm.so.1")" 'SONAME.*\[libtolm\.so\.1\]' "$what: component SONAME"
    [ ! -e "$prefix/$libdir/libtolm.so" ] || { echo "FAILED: $what: $libdir/libtolm.so installed" >&2; exit 1; }
  fi
  out="$(find "$prefix/bin" -name '*.so*')"
  [ -z "$out" ] || { echo "FAILED: $what: shared libraries in bin/: $out" >&2; exit 1; }
  if [ -e "$build/libquarnexid.so.1" ]; then
    for file in include/quarnexid.h include/quarnexid.hpp "$libdir/libquarnexid.so" "$libdir/libquarnexid.so.1" \
                "$libdir/pkgconfig/quarnexid.pc" share/man/man3/quarnexid.3.gz; do
      [ -e "$prefix/$file" ] || { echo "FAILED: $what: $file is missing" >&2; exit 1; }
    done
    expect_line "$(readelf -d "$prefix/$libdir/libquarnexid.so")" 'SONAME.*\[libquarnexid\.so\.1\]' \
      "$what: the identification library's SONAME"
    # Nothing but the C interface is exported (the version node, an
    # absolute symbol, aside).
    out="$(nm -D --defined-only "$prefix/$libdir/libquarnexid.so.1" | awk '$2 ~ /^[B-Z]$/ && $3 !~ /^qxid_/')"
    [ -z "$out" ] || { echo "FAILED: $what: libquarnexid exports more than qxid_*: $out" >&2; exit 1; }
  fi
  expect_line "$(readelf -h "$prefix/bin/quarnex")" 'Type: *DYN' "$what: the command is position-independent"
  expect_line "$(readelf -d "$prefix/$libdir/libquarnex.so")" 'SONAME.*\[libquarnex\.so\.12\]' "$what: SONAME"

  # find_package(Quarnex): the example host's own CMake project.
  run_logged cmake -S "$quarnex_source/examples" -B "$work/find-$what" -DCMAKE_PREFIX_PATH="$prefix"
  run_logged cmake --build "$work/find-$what"
  out="$("$work/find-$what/quarnex_example_host")"
  expect_line "$out" '^Version: *B12\.0817\.01$' "$what: find_package consumer"
  expect_line "$(ldd "$work/find-$what/quarnex_example_host")" "$prefix/$libdir/libquarnex.so.12" \
    "$what: find_package consumer uses the installed library"

  # pkg-config: the same host, compiled by hand.
  local cflags libs
  cflags="$(PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg-config --cflags quarnex)"
  libs="$(PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg-config --libs quarnex)"
  expect_line "$(PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg-config --modversion quarnex)" '^12\.0817\.1$' \
    "$what: pkg-config version"
  # shellcheck disable=SC2086
  run_logged cc -Wall -Werror -o "$work/pc-$what" "$quarnex_source/examples/host.c" \
    "$quarnex_source/examples/host_affinity_linux.c" $cflags $libs
  out="$(LD_LIBRARY_PATH="$prefix/$libdir" "$work/pc-$what")"
  expect_line "$out" '^Version: *B12\.0817\.01$' "$what: pkg-config consumer"

  [ -e "$build/libquarnexid.so.1" ] && consume_identification "$prefix" "$libdir" "$what"

  # The installed command, its bash completion and the Python module.
  expect_line "$("$prefix/bin/quarnex" --query version)" '^B12\.0817\.01$' "$what: installed command"
  out="$(bash -c '. "$1"; COMP_WORDS=("$2" --query bra); COMP_CWORD=2; _quarnex; echo "${COMPREPLY[*]}"' _ \
    "$prefix/share/bash-completion/completions/quarnex" "$prefix/bin/quarnex")"
  expect_line "$out" '^brand_id brand$' "$what: bash completion of query keys"
  if command -v zsh >/dev/null 2>&1; then
    zsh -n "$prefix/share/zsh/vendor-completions/_quarnex" || { echo "FAILED: $what: zsh completion" >&2; exit 1; }
  fi
  if command -v python3 >/dev/null 2>&1; then
    local module
    module="$(find "$prefix/lib" -name quarnex.py)"
    [ -n "$module" ] || { echo "FAILED: $what: quarnex.py is missing" >&2; exit 1; }
    out="$(cd "$work" && PYTHONPATH="$(dirname "$module")" python3 -c \
      'import quarnex; print(quarnex.load().path); print(quarnex.report()["version"])')"
    expect_line "$out" "^$prefix/$libdir/libquarnex.so" "$what: Python module loads the installed library"
    expect_line "$out" '^B12\.0817\.01$' "$what: Python module"
  fi
  echo "ok: $what" >&2
}

# consume_identification PREFIX LIBDIR WHAT: the identification examples in
# C and C++ built with find_package(Quarnex) and with pkg-config, and the
# Python one with the installed module, run on a dump and on this machine
# with a PATH that holds no quarnex command: each prints the same lines.
consume_identification() {
  local prefix="$1" libdir="$2" what="$3" module program source out expected python
  local pc="PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig"
  expect_line "$(env "$pc" pkg-config --modversion quarnexid)" '^1\.[0-9]*$' "$what: quarnexid.pc version"
  # shellcheck disable=SC2046
  run_logged cc -Wall -Wextra -Werror -o "$work/id-c-$what" "$quarnex_source/examples/identify.c" \
    $(env "$pc" pkg-config --cflags --libs quarnexid)
  # shellcheck disable=SC2046
  run_logged c++ -std=c++20 -Wall -Wextra -Werror -o "$work/id-cpp-$what" "$quarnex_source/examples/identify.cpp" \
    $(env "$pc" pkg-config --cflags --libs quarnexid)
  module="$(dirname "$(find "$prefix/lib" -name quarnex.py)")"
  mkdir -p "$work/empty-path"
  # The interpreter itself, not a launcher that looks for it on PATH.
  python="$(python3 -c 'import sys; print(sys.executable)' 2>/dev/null || true)"
  for source in "$dump" ""; do
    expected=""
    for program in "$work/find-$what/quarnexid_identify_c" "$work/find-$what/quarnexid_identify_cpp" \
                   "$work/id-c-$what" "$work/id-cpp-$what" python; do
      if [ "$program" = python ]; then
        [ -n "$python" ] || continue
        out="$(cd "$work" && env -u QUARNEXID_LIBRARY PATH="$work/empty-path" PYTHONPATH="$module" \
          "$python" "$quarnex_source/examples/identify.py" ${source:+"$source"})" ||
          { echo "FAILED: $what: identify.py ${source:-(this machine)}" >&2; exit 1; }
      else
        out="$(env LD_LIBRARY_PATH="$prefix/$libdir" PATH="$work/empty-path" "$program" ${source:+"$source"})" ||
          { echo "FAILED: $what: $program ${source:-(this machine)}" >&2; exit 1; }
        expect_line "$(env LD_LIBRARY_PATH="$prefix/$libdir" ldd "$program")" "$prefix/$libdir/libquarnexid.so.1" \
          "$what: $program uses the installed library"
      fi
      expect_line "$out" '^Microarchitecture: ' "$what: $program ${source:-(this machine)}"
      if [ -z "$expected" ]; then
        expected="$out"
      elif [ "$out" != "$expected" ]; then
        echo "FAILED: $what: $program ${source:-(this machine)} prints otherwise:" >&2
        diff <(echo "$expected") <(echo "$out") >&2 || true
        exit 1
      fi
    done
    [ -n "$source" ] && expect_line "$expected" '^Code name: *Alder Lake-S$' "$what: the examples on $dump"
  done
  echo "ok: $what: the identification from C, C++ and Python, without the quarnex command" >&2
}

libdir="$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$build/CMakeCache.txt")"
run_logged cmake --install "$build" --prefix "$work/prefix"
consume "$work/prefix" "$libdir" "cmake --install"

# --prefix /usr/local (staged with DESTDIR): the module lands in a folder the
# system's interpreter reads, so `import quarnex` needs no PYTHONPATH.
if [ -x /usr/bin/python3 ]; then
  DESTDIR="$work/stage" run_logged cmake --install "$build" --prefix /usr/local
  module="$(cd "$work/stage" && find usr/local -name quarnex.py)"
  [ -n "$module" ] || { echo "FAILED: --prefix /usr/local: quarnex.py is missing" >&2; exit 1; }
  expect_line "$(/usr/bin/python3 -c 'import sys; print("\n".join(sys.path))')" "^/$(dirname "$module")\$" \
    "--prefix /usr/local: the module's folder /$(dirname "$module") is on the interpreter's path"
  # The system's interpreter, with no PYTHONPATH, its /usr/local folders
  # taken from the staging folder: `import quarnex` finds the module and the
  # module the library installed beside it.
  out="$(cd "$work" && env -u PYTHONPATH -u QUARNEX_LIBRARY /usr/bin/python3 -c '
import sys
stage = sys.argv[1]
sys.path = [stage + p if p.startswith("/usr/local/") else p for p in sys.path]
import quarnex
print(quarnex.__file__)
print(quarnex.load().path)
print(quarnex.report()["version"])' "$work/stage")"
  expect_line "$out" "^$work/stage/$(dirname "$module")/quarnex.py\$" "--prefix /usr/local: import quarnex"
  expect_line "$out" "^$work/stage/usr/local/$libdir/libquarnex.so" "--prefix /usr/local: the module loads the library beside it"
  expect_line "$out" '^B12\.0817\.01$' "--prefix /usr/local: the module answers"
  echo "ok: --prefix /usr/local: import quarnex works without PYTHONPATH" >&2
fi

if command -v dpkg-deb >/dev/null 2>&1; then
  (cd "$build" && run_logged cpack -G DEB -B "$work/deb")
  debs=("$work"/deb/*.deb)
  for deb in "${debs[@]}"; do
    expect_line "$(dpkg-deb -f "$deb" Version)" '^12\.0817\.1$' "$(basename "$deb"): package version"
    expect_line "$(dpkg-deb -f "$deb" Description)" '^ .' "$(basename "$deb"): long description"
    dpkg-deb -x "$deb" "$work/root"
  done
  expect_line "$(dpkg-deb -f "$work"/deb/python3-quarnex_*.deb Depends)" 'python3' "the Python module's package needs python3"
  expect_line "$(dpkg-deb -f "$work"/deb/python3-quarnex_*.deb Depends)" 'libquarnex12 (= ' \
    "the Python module's package needs the library it loads"
  if [ -e "$build/libquarnexid.so.1" ]; then
    expect_line "$(dpkg-deb -f "$work"/deb/python3-quarnex_*.deb Depends)" 'libquarnexid1' \
      "the Python module's package needs libquarnexid1"
    expect_line "$(dpkg-deb -c "$work"/deb/libquarnexid1_*.deb)" "/usr/$libdir/libquarnexid\.so\.1\( \|\$\)" \
      "libquarnexid1 holds libquarnexid.so.1"
    expect_line "$(dpkg-deb -f "$work"/deb/libquarnex-dev_*.deb Depends)" 'libquarnexid1' \
      "libquarnex-dev needs libquarnexid1"
  fi
  for file in "$work/root/usr/bin/quarnex" "$work/root/usr/$libdir"/lib*.so.*; do
    [ -L "$file" ] && continue
    if readelf -S "$file" | grep -q '\.symtab\|\.debug_'; then
      echo "FAILED: Debian package: $file is not stripped" >&2
      exit 1
    fi
  done
  parts=(libquarnex12 libquarnex-dev quarnex python3-quarnex)
  [ -e "$build/libquarnexid.so.1" ] && parts+=(libquarnexid1)
  for part in "${parts[@]}"; do
    expect_line "$(cat "$work/root/usr/share/doc/$part/copyright")" '^License: Expat$' "$part: copyright file"
  done
  consume "$work/root/usr" "$libdir" "Debian package"
  # The metrics unit, the package's alone, enabled by its maintainer scripts.
  unit="$work/root/usr/lib/systemd/system/quarnex-prometheus.service"
  [ -f "$unit" ] || { echo "FAILED: the quarnex package has no quarnex-prometheus.service" >&2; exit 1; }
  expect_line "$(cat "$unit")" '^ExecStart=.*/usr/bin/quarnex --prometheus' "the unit runs quarnex --prometheus"
  expect_line "$(cat "$unit")" '^WantedBy=multi-user.target$' "the unit runs at boot"
  expect_line "$(dpkg-deb -I "$work"/deb/quarnex_*.deb postinst)" 'deb-systemd-helper enable' \
    "the quarnex package enables its unit"
  # Every file `cmake --install` puts in place is in one of the packages
  # (the documentation folders, the module's folder and the package's unit
  # aside, which differ).
  installed_files() {
    (cd "$1" && find . ! -type d ! -path './share/doc/*' ! -path './lib/systemd/*' ! -name quarnex.py | sort)
  }
  out="$(diff <(installed_files "$work/prefix") <(installed_files "$work/root/usr") || true)"
  [ -z "$out" ] || { echo "FAILED: cmake --install and the Debian packages differ:" >&2; echo "$out" >&2; exit 1; }
  if command -v lintian >/dev/null 2>&1; then
    # Any error or warning is a failure.
    out="$(lintian --fail-on none "${debs[@]}" 2>"$log" | grep '^[EW]: ' || true)"
    if [ -n "$out" ]; then
      echo "FAILED: lintian on the Debian packages:" >&2
      echo "$out" >&2
      exit 1
    fi
    echo "ok: lintian has nothing to say on the Debian packages" >&2
  else
    echo "SKIPPED lintian on the Debian packages: lintian is missing (install lintian)" >&2
  fi
else
  echo "SKIPPED the Debian package: dpkg-deb is missing" >&2
fi
