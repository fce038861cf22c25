#!/usr/bin/env bash
# pip's install of the module (python/pyproject.toml) into fresh virtual
# environments, with no package index: made with --system-site-packages so
# that Debian's python3-setuptools and python3-wheel build it
# (--no-build-isolation). Into the venv of every python3 at hand (the first
# on PATH, a pyenv one say, and /usr/bin/python3): from the source where the
# interpreter can build it, else the wheel Debian's interpreter built. Then,
# outside the source tree, with no quarnex command on PATH and the libraries
# installed by `cmake --install` on the loader's path, the module imports
# from the venv, identifies the processor and answers.
set -euo pipefail
. "$(dirname "$0")/support/common.sh"
need python3 python3
need timeout coreutils
build="$(quarnex_build_dir)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
log="$work/log"
run_logged() {
  if ! timeout 300 "$@" >"$log" 2>&1; then
    cat "$log" >&2
    echo "FAILED: $*" >&2
    exit 1
  fi
}

# can_build PYTHON: a fresh venv of PYTHON with the system's site folders
# has what building the module without an index takes.
can_build() {
  "$1" -c 'import setuptools, wheel, sys; sys.exit(int(setuptools.__version__.split(".")[0]) < 61)' 2>/dev/null
}
interpreters=()
for python in "$(command -v python3)" /usr/bin/python3; do
  [ -x "$python" ] || continue
  real="$(readlink -f "$("$python" -c 'import sys; print(sys.executable)')")"
  case " ${interpreters[*]:-} " in *" $real "*) continue ;; esac
  interpreters+=("$real")
done
builder=""
for python in "${interpreters[@]}"; do
  if can_build "$python" && "$python" -m venv --help >/dev/null 2>&1; then builder="$python"; break; fi
done
if [ -z "$builder" ]; then
  echo "SKIPPED $(basename "$0"): no python3 here has venv, setuptools 61 or later and wheel" \
       "(Debian: python3-venv python3-setuptools python3-wheel)" >&2
  exit 0
fi

# A copy of the module's folder: the build's own files stay out of the tree.
cp -r "$quarnex_source/python" "$work/source"
rm -rf "$work/source/__pycache__"
run_logged "$builder" -m pip wheel --no-build-isolation --no-index --no-deps -w "$work/dist" "$work/source"
wheel_file="$(ls "$work"/dist/quarnex-*.whl)"
# The project's version, as Python's packaging writes it (no leading zeros).
version="$(sed -n 's/^project(Quarnex VERSION \([0-9.]*\).*/\1/p' "$quarnex_source/CMakeLists.txt" |
           awk -F. '{ printf "%d.%d.%d", $1, $2, $3 }')"
expect_line "$(basename "$wheel_file")" "^quarnex-$version-py3-none-any\\.whl\$" "the wheel carries the project's version"

# The libraries, as `cmake --install` puts them in place.
run_logged cmake --install "$build" --prefix "$work/prefix" --component library
run_logged cmake --install "$build" --prefix "$work/prefix" --component idlibrary
libdir="$(dirname "$(find "$work/prefix" -name 'libquarnex.so.12' | head -1)")"
dump="$quarnex_source/tests/dumps/modern/libcpuid/12th-gen-intel-core-i9-12900k.test"
expected_vendor="$("$build/quarnex" --json | "$builder" -c 'import json, sys; print(json.load(sys.stdin)["identification"]["vendor"])')"
mkdir "$work/no-commands"

for i in "${!interpreters[@]}"; do
  python="${interpreters[$i]}"
  venv="$work/venv-$i"
  if ! "$python" -m venv --system-site-packages "$venv" >"$log" 2>&1; then
    echo "SKIPPED pip into a venv of $python: it cannot make one ($(tail -1 "$log"))" >&2
    continue
  fi
  if can_build "$venv/bin/python"; then
    what="the source"
    run_logged "$venv/bin/python" -m pip install --no-build-isolation --no-index "$work/source"
  else
    what="the wheel (this interpreter has no wheel or setuptools 61 to build it)"
    run_logged "$venv/bin/python" -m pip install --no-index "$wheel_file"
  fi
  out="$(cd "$work" && env -i HOME="$work" PATH="$work/no-commands" LD_LIBRARY_PATH="$libdir" \
         "$venv/bin/python" -c '
import json, os, shutil, sys, sysconfig
import quarnex
print("file", quarnex.__file__)
print("purelib", sysconfig.get_path("purelib"))
print("command", shutil.which("quarnex"))
print("vendor", quarnex.identification()["vendor"])
print("dump", quarnex.identification(dump=sys.argv[1])["microarchitecture"])
print("version", quarnex.report()["version"])
maps = open("/proc/self/maps").read()
for name in ("libquarnex.so.12", "libquarnexid.so.1"):
    print("loaded", name, os.path.join(sys.argv[2], name) in maps)
' "$dump" "$libdir" 2>&1)" || { echo "FAILED: the module pip installed into $venv:" >&2; echo "$out" >&2; exit 1; }
  purelib="$(sed -n 's/^purelib //p' <<<"$out")"
  expect_line "$out" "^file $purelib/quarnex.py\$" "$python: quarnex imports from the venv"
  expect_line "$out" '^command None$' "$python: no quarnex command on PATH"
  expect_line "$out" "^vendor $expected_vendor\$" "$python: identifies this machine"
  expect_line "$out" '^dump Golden Cove / Gracemont$' "$python: identifies a dump"
  expect_line "$out" '^version B12.0817.01$' "$python: the library answers"
  expect_line "$out" '^loaded libquarnex.so.12 True$' "$python: libquarnex from the installed prefix"
  expect_line "$out" '^loaded libquarnexid.so.1 True$' "$python: libquarnexid from the installed prefix"
  run_logged "$venv/bin/python" -m pip uninstall -y quarnex
  if (cd "$work" && "$venv/bin/python" -c 'import quarnex' 2>/dev/null); then
    echo "FAILED: $python: quarnex still imports after pip uninstall" >&2
    exit 1
  fi
  echo "ok: pip installs $what into a fresh venv of $python; the module identifies without the command" >&2
done
