#!/usr/bin/env bash
# ./run.sh on a Debian system where every package looks missing: it names
# what it installs before installing it, asks apt-get only for what building
# the command takes (never the test or benchmark packages), then builds and
# runs the command with the arguments given.
set -euo pipefail
. "$(dirname "$0")/support/common.sh"
quarnex_build_dir >/dev/null  # built already: run.sh only brings it up to date
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# dpkg-query knows no package; apt-get records what it is asked; id says root.
cat >"$work/bin/dpkg-query" <<'EOF'
#!/bin/sh
exit 1
EOF
cat >"$work/bin/apt-get" <<EOF
#!/bin/sh
echo "apt-get \$*" >>"$work/apt.log"
echo "apt-get ran" >&2
EOF
cat >"$work/bin/id" <<'EOF'
#!/bin/sh
echo 0
EOF
chmod +x "$work/bin/"*

err="$(cd "$work" && PATH="$work/bin:$PATH" "$quarnex_source/run.sh" --version 2>&1 >"$work/out")" || {
  echo "$err" >&2
  echo "FAILED: ./run.sh --version fails" >&2
  exit 1
}
expect_line "$(cat "$work/out")" '^quarnex ' "./run.sh runs the command with its arguments"
install="$(grep 'apt-get install' "$work/apt.log" 2>/dev/null || true)"
for package in libgtest-dev nlohmann-json3-dev libbenchmark-dev lintian abigail-tools hyperfine; do
  if grep -qw -- "$package" <<<"$install"; then
    echo "FAILED: ./run.sh installs $package, which building the command does not take: $install" >&2
    exit 1
  fi
done
# Named on stderr before apt-get runs, where it runs at all (the build
# takes only a compiler, CMake and make, which are on PATH here).
said="$(grep -n '^installing: ' <<<"$err" | head -1 | cut -d: -f1 || true)"
ran="$(grep -n '^apt-get ran' <<<"$err" | head -1 | cut -d: -f1 || true)"
if [ -n "$ran" ] && { [ -z "$said" ] || [ "$said" -gt "$ran" ]; }; then
  echo "FAILED: ./run.sh does not name the packages before installing them:" >&2
  echo "$err" >&2
  exit 1
fi
echo "ok: ./run.sh installs only the build packages, named first" >&2
