# bash completion for sorvanta-cli. The commands and options are read from the
# program's own --help, so they are always those of the installed version.
_sorvanta_cli_words() {
    # The entries of one section ("Options:" or "Subcommands:") of a help text.
    "$@" --help 2>/dev/null | awk -v want="$SORVANTA_SECTION" '
        /^[A-Za-z]+:$/ { section = $0; next }
        /^$/ { section = ""; next }
        section == want && /^  [^ ]/ { print $1 }' | tr ',' '\n' | sed 's/[^a-zA-Z0-9-].*$//' | grep -v '^$'
}

_sorvanta_cli() {
    local cur prev cli cmd=() w i
    COMPREPLY=()
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    cli=${COMP_WORDS[0]}

    case $prev in
        -l|--lottery)
            mapfile -t COMPREPLY < <(compgen -W "$("$cli" lotteries 2>/dev/null | awk 'NR > 1 { print $1 }')" -- "$cur")
            return ;;
        --data)
            mapfile -t COMPREPLY < <(compgen -d -- "$cur")
            return ;;
        --lines|--out|--previous|--filters|--filter-text|--file)
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return ;;
    esac

    # The command words typed so far (options and their values skipped).
    for ((i = 1; i < COMP_CWORD; i++)); do
        w=${COMP_WORDS[i]}
        case $w in
            -l|--lottery|--data|--date-order|--seed) ((i++)) ;;
            -*) ;;
            *) cmd+=("$w") ;;
        esac
    done

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(SORVANTA_SECTION=Options: _sorvanta_cli_words "$cli" "${cmd[@]}")" -- "$cur")
    else
        local subs
        subs=$(SORVANTA_SECTION=Subcommands: _sorvanta_cli_words "$cli" "${cmd[@]}")
        if [[ -n $subs ]]; then
            mapfile -t COMPREPLY < <(compgen -W "$subs" -- "$cur")
        else
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        fi
    fi
}
complete -F _sorvanta_cli sorvanta-cli
