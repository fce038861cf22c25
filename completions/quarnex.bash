# bash completion for quarnex(1). The query keys come from the command's
# own `--list-codes`, so they follow the installed version.
_quarnex() {
    local cur="${COMP_WORDS[COMP_CWORD]}" prev="${COMP_WORDS[COMP_CWORD-1]}"
    case "$prev" in
        --dump)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return
            ;;
        --color)
            mapfile -t COMPREPLY < <(compgen -W "auto always never" -- "$cur")
            return
            ;;
        --query)
            local keys
            keys="$("${COMP_WORDS[0]}" --list-codes 2>/dev/null | awk '$1 ~ /^-?[0-9]+$/ { print $3 }')"
            mapfile -t COMPREPLY < <(compgen -W "$keys" -- "$cur")
            return
            ;;
        --affinity | --cpu)
            return
            ;;
    esac
    mapfile -t COMPREPLY < <(compgen -W "--dump --affinity --cpu --json --query --list-codes --list-cpus --raw --prometheus
        --color --help --version" -- "$cur")
}
complete -F _quarnex quarnex
