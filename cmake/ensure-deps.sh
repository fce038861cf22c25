# Sourced by test.sh and run.sh: installs the Debian packages that the build
# needs when they are missing (apt-get, as root).
_quarnex_missing() {
  local p missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

_quarnex_apt() {
  local missing
  missing=$(_quarnex_missing "$@")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages: $missing (run as root, or install them)" >&2
    return 1
  fi
  echo "installing: $missing" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >&2 || true
  # shellcheck disable=SC2086
  apt-get install -y -qq $missing >&2
}

ensure_native_deps() {
  command -v cmake >/dev/null 2>&1 || _quarnex_apt cmake
  command -v g++ >/dev/null 2>&1 || _quarnex_apt g++
  _quarnex_apt nlohmann-json3-dev libcli11-dev libgtest-dev libbenchmark-dev
}
