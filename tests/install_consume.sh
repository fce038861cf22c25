#!/usr/bin/env bash
# Installs the build into a temporary prefix and builds two small consumers
# against it, one with find_package(Quarnex) and one with pkg-config, and
# runs them; then the same with the contents of the Debian package.
set -euo pipefail
. "$(dirname "$0")/support/common.sh"
need pkg-config pkg-config
need cc gcc
build="$(quarnex_build_dir)"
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
  run_logged cc -Wall -Werror -o "$work/pc-$what" "$quarnex_source/examples/host.c" $cflags $libs
  out="$(LD_LIBRARY_PATH="$prefix/$libdir" "$work/pc-$what")"
  expect_line "$out" '^Version: *B12\.0817\.01$' "$what: pkg-config consumer"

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
  for file in "$work/root/usr/bin/quarnex" "$work/root/usr/$libdir"/lib*.so.*; do
    [ -L "$file" ] && continue
    if readelf -S "$file" | grep -q '\.symtab\|\.debug_'; then
      echo "FAILED: Debian package: $file is not stripped" >&2
      exit 1
    fi
  done
  for part in libquarnex12 libquarnex-dev quarnex python3-quarnex; do
    expect_line "$(cat "$work/root/usr/share/doc/$part/copyright")" '^License: Expat$' "$part: copyright file"
  done
  consume "$work/root/usr" "$libdir" "Debian package"
  # Every file `cmake --install` puts in place is in one of the packages
  # (the documentation folders and the module's folder aside, which differ).
  installed_files() {
    (cd "$1" && find . ! -type d ! -path './share/doc/*' ! -name quarnex.py | sort)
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
