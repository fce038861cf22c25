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

# consume PREFIX LIBDIR WHAT: builds and runs the example host both ways.
consume() {
  local prefix="$1" libdir="$2" what="$3" out
  for file in include/quarnex.h "$libdir/libquarnex.so" "$libdir/libquarnex.so.12" \
              "$libdir/cmake/Quarnex/QuarnexConfig.cmake" "$libdir/pkgconfig/quarnex.pc" \
              bin/quarnex share/man/man1/quarnex.1 lib/python3/dist-packages/quarnex.py \
              share/bash-completion/completions/quarnex share/zsh/vendor-completions/_quarnex; do
    [ -e "$prefix/$file" ] || { echo "FAILED: $what: $file is missing" >&2; exit 1; }
  done
  if [ -e "$build/libtolm.so" ]; then
    for file in "$libdir/libtolm.so" bin/libtolm.so; do
      [ -e "$prefix/$file" ] || { echo "FAILED: $what: $file is missing" >&2; exit 1; }
    done
  fi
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
    out="$(cd "$work" && PYTHONPATH="$prefix/lib/python3/dist-packages" python3 -c \
      'import quarnex; print(quarnex.load().path); print(quarnex.report()["version"])')"
    expect_line "$out" "^$prefix/$libdir/libquarnex.so" "$what: Python module loads the installed library"
    expect_line "$out" '^B12\.0817\.01$' "$what: Python module"
  fi
  echo "ok: $what" >&2
}

libdir="$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$build/CMakeCache.txt")"
run_logged cmake --install "$build" --prefix "$work/prefix"
consume "$work/prefix" "$libdir" "cmake --install"

if command -v dpkg-deb >/dev/null 2>&1; then
  (cd "$build" && run_logged cpack -G DEB -B "$work/deb")
  deb="$(ls "$work"/deb/*.deb)"
  expect_line "$(dpkg-deb -f "$deb" Package Version)" '^Version: 12\.0817\.1$' "Debian package version"
  dpkg-deb -x "$deb" "$work/root"
  consume "$work/root/usr" "$libdir" "Debian package"
else
  echo "SKIPPED the Debian package: dpkg-deb is missing" >&2
fi
