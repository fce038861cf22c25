#!/usr/bin/env bash
# The bash and zsh completions offer, and the man page describes, every
# option `quarnex --help` lists, so an option added to the command is not
# left out of them.
set -euo pipefail
. "$(dirname "$0")/support/common.sh"
build="$(quarnex_build_dir)"
options="$("$build/quarnex" --help | grep -oE -- '(^| )--[a-z][a-z-]*' | tr -d ' ' | sort -u)"
[ -n "$options" ] || { echo "FAILED: quarnex --help lists no option" >&2; exit 1; }
bash_offers="$(bash -c '. "$1"; COMP_WORDS=(quarnex --); COMP_CWORD=1; _quarnex; printf "%s\n" "${COMPREPLY[@]}"' _ \
  "$quarnex_source/completions/quarnex.bash")"
for option in $options; do
  grep -qx -- "$option" <<<"$bash_offers" || { echo "FAILED: bash completion does not offer $option" >&2; exit 1; }
  grep -q -- "$option\\b" "$quarnex_source/completions/_quarnex" ||
    { echo "FAILED: zsh completion does not name $option" >&2; exit 1; }
  grep -qF -- "${option//-/\\-}" "$quarnex_source/man/quarnex.1" ||
    { echo "FAILED: the man page does not describe $option" >&2; exit 1; }
done
if command -v zsh >/dev/null 2>&1; then
  zsh -n "$quarnex_source/completions/_quarnex" || { echo "FAILED: zsh completion does not parse" >&2; exit 1; }
fi
echo "ok: the completions and the man page have every option of quarnex --help" >&2
