# bash completion for sorvanta-cli (zsh loads the same through bashcompinit).
# The commands, options and option values are read from the program's own
# --help, so they are always those of the installed version. Completion never
# writes: --help opens no data folder, and the lotteries are the *.kel files of
# the data folder (--data DIR as typed, else the default one), listed without
# running a command.

# The help text of the command words given ("" = the program's own).
_sorvanta_cli_help() {
    "$@" --help 2>/dev/null
}

# The entries of one section ("Options:" or "Subcommands:") of a help text on stdin.
_sorvanta_cli_section() {
    awk -v want="$1" '
        /^[A-Za-z]+:$/ { section = $0; next }
        /^$/ { section = ""; next }
        section == want && /^  [^ ]/ { print $1 }' | tr ',' '\n' | sed 's/[^a-zA-Z0-9-].*$//' | grep -v '^$'
}

# What the value of option $1 is, from a help text on stdin: "choices a b c"
# (the choices --help lists: "--report TEXT:{group,numbers}"), "file" (FILE),
# "folder" (DIR), "none" (a value with nothing to offer: INT, TEXT), "flag" (no
# value), or nothing when the help text lacks the option.
_sorvanta_cli_value_kind() {
    awk -v opt="$1" '
        /^  -/ {
            n = split($1, names, ",")
            for (i = 1; i <= n; i++) if (names[i] == opt) {
                type = $2
                if (match(type, /\{[^}]*\}/)) {
                    c = substr(type, RSTART + 1, RLENGTH - 2)
                    gsub(/,/, " ", c)
                    print "choices " c
                } else if (type ~ /^FILE(:|$)/) print "file"
                else if (type ~ /^DIR(:|$)/) print "folder"
                else if (type ~ /^[A-Z]+(:|$)/ && type != "REQUIRED" && type != "Excludes:") print "none"
                else print "flag"
                exit
            }
        }'
}

# The data folder the command line names (--data DIR), else the default one.
_sorvanta_cli_data_dir() {
    local i
    for ((i = 1; i < ${#COMP_WORDS[@]} - 1; i++)); do
        if [[ ${COMP_WORDS[i]} == --data ]]; then
            # A leading ~ as the shell would expand it.
            local dir=${COMP_WORDS[i + 1]}
            [[ $dir == "~"* ]] && dir=$HOME${dir:1}
            printf '%s\n' "$dir"
            return
        fi
    done
    printf '%s\n' "${XDG_DATA_HOME:-$HOME/.local/share}/Vandor/Sorvanta"
}

_sorvanta_cli_lotteries() {
    local dir f
    dir=$(_sorvanta_cli_data_dir)
    [[ -d $dir ]] || return
    for f in "$dir"/*.kel "$dir"/*.KEL; do
        [[ -f $f ]] || continue
        f=${f##*/}
        printf '%s\n' "${f%.*}"
    done
}

# COMPREPLY: the words compgen "$@" gives, one a line (no mapfile: zsh runs this too).
_sorvanta_cli_reply() {
    local words
    words=$(compgen "$@")
    local IFS=$'\n'
    COMPREPLY=($words)
}

_sorvanta_cli() {
    local cur prev cli cmd=() w i kind
    COMPREPLY=()
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}
    cli=${COMP_WORDS[0]}

    # The command words typed so far (options and their values skipped).
    for ((i = 1; i < COMP_CWORD; i++)); do
        w=${COMP_WORDS[i]}
        case $w in
            -l | --lottery | --data | --date-order | --seed) ((i++)) ;;
            -*) ;;
            *) cmd+=("$w") ;;
        esac
    done

    # The value of an option.
    if [[ $prev == -* && $COMP_CWORD -gt 1 ]]; then
        case $prev in
            -l | --lottery)
                _sorvanta_cli_reply -W "$(_sorvanta_cli_lotteries)" -- "$cur"
                return ;;
        esac
        kind=$(_sorvanta_cli_help "$cli" "${cmd[@]}" | _sorvanta_cli_value_kind "$prev")
        # The common options are listed in the program's own help only.
        [[ -z $kind ]] && kind=$(_sorvanta_cli_help "$cli" | _sorvanta_cli_value_kind "$prev")
        case $kind in
            choices*)
                _sorvanta_cli_reply -W "${kind#choices }" -- "$cur"
                return ;;
            file)
                _sorvanta_cli_reply -f -- "$cur"
                return ;;
            folder)
                _sorvanta_cli_reply -d -- "$cur"
                return ;;
            none)
                return ;;
        esac
        # After a flag, what follows is completed as usual.
    fi

    if [[ $cur == -* ]]; then
        _sorvanta_cli_reply -W "$(_sorvanta_cli_help "$cli" "${cmd[@]}" | _sorvanta_cli_section Options:)" -- "$cur"
        return
    fi
    local subs
    subs=$(_sorvanta_cli_help "$cli" "${cmd[@]}" | _sorvanta_cli_section Subcommands:)
    if [[ -n $subs ]]; then
        _sorvanta_cli_reply -W "$subs" -- "$cur"
    elif _sorvanta_cli_help "$cli" "${cmd[@]}" | grep -q '^Usage:.* FILE'; then
        # A command that reads a FILE argument (history import).
        _sorvanta_cli_reply -f -- "$cur"
    fi
}
complete -F _sorvanta_cli sorvanta-cli
