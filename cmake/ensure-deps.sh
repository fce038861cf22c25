# shellcheck shell=bash
# Sourced by run.sh, test.sh and the other scripts: installs the Debian
# packages a step needs when they are missing (apt-get, as root), saying
# which before it does.
#
#   ensure_build_deps   what building the library and the command takes
#                       (run.sh): a compiler, CMake, make
#   ensure_test_deps    that, and what the tests and the benchmarks take
#                       (test.sh): GoogleTest, nlohmann-json, Google Benchmark,
#                       Python, lintian for the Debian packages' check and
#                       abigail-tools (abidw, abidiff) for the ABI check of
#                       libquarnexid; and where they can be installed,
#                       prometheus (promtool), prometheus-node-exporter and
#                       curl for the metrics' check, python3-venv,
#                       python3-setuptools and python3-wheel for pip's
#                       install of the module (their tests say they skip
#                       without them)
quarnex_build_packages=(cmake make g++)
quarnex_test_packages=(libgtest-dev nlohmann-json3-dev libbenchmark-dev python3 lintian abigail-tools)
quarnex_optional_test_packages=(prometheus prometheus-node-exporter curl python3-venv python3-setuptools python3-wheel)

# The build packages still to ask for: a tool already on PATH (a CMake of
# one's own, say) counts as present.
_quarnex_build_packages() {
  local p
  for p in "${quarnex_build_packages[@]}"; do
    case "$p" in
      cmake | make | g++) command -v "$p" >/dev/null 2>&1 || echo "$p" ;;
      *) echo "$p" ;;
    esac
  done
}

_quarnex_missing() {
  local p missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

_quarnex_apt() {
  local missing
  # Not a Debian system: nothing to ask; CMake names what it cannot find.
  command -v dpkg-query >/dev/null 2>&1 || return 0
  missing=$(_quarnex_missing "$@")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null 2>&1; then
    echo "missing packages: $missing (run as root, or install them)" >&2
    return 1
  fi
  echo "installing: $missing (apt-get install $missing)" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >&2 || true
  # shellcheck disable=SC2086
  apt-get install -y -qq $missing >&2
}

ensure_build_deps() {
  # shellcheck disable=SC2046  # package names are words
  _quarnex_apt $(_quarnex_build_packages)
}

ensure_test_deps() {
  # shellcheck disable=SC2046
  _quarnex_apt $(_quarnex_build_packages) "${quarnex_test_packages[@]}" || return 1
  _quarnex_apt "${quarnex_optional_test_packages[@]}" ||
    echo "not installed: some of ${quarnex_optional_test_packages[*]} (the tests that need them skip)" >&2
}
