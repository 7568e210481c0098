# Bash completion for pantrykeep and pantrykeep-pdf.

# The store numbers of the data folder's PKEEP.CFG (--dir on the line, else
# $PANTRYKEEP_DIR, else the current folder): 1 up to its second value.
_pantrykeep_stores()
{
    local folder=${PANTRYKEEP_DIR:-.} word line count i
    for ((i = 1; i < cword; i++)); do
        word=${words[i]}
        if [[ $word == --dir && i+1 -lt cword ]]; then
            folder=${words[i + 1]}
        elif [[ $word == --dir=* ]]; then
            folder=${word#--dir=}
        fi
    done
    [[ $folder == "~"* ]] && folder=$HOME${folder#\~}
    read -r line 2>/dev/null <"$folder/PKEEP.CFG" || return
    read -r _ count _ <<<"${line//,/ }"
    count=${count#+}
    [[ $count == [1-9] ]] && seq 1 "$count"
}

# The words after the command that are not options or their values.
_pantrykeep_arguments_before()
{
    local first=$1 i n=0
    for ((i = first; i < cword; i++)); do
        case ${words[i]} in
            --dir | --printer | -o | --output | --paper) ((i++)) ;;
            -*) ;;
            *) ((n++)) ;;
        esac
    done
    echo "$n"
}

_pantrykeep()
{
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        --dir)
            _filedir -d
            return
            ;;
        --printer)
            _filedir
            return
            ;;
        -o | --output)
            _filedir csv
            return
            ;;
    esac
    $split && return

    local command= at
    for ((at = 1; at < cword; at++)); do
        case ${words[at]} in
            export | import)
                command=${words[at]}
                break
                ;;
        esac
    done

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '$(_parse_help "$1" "${command:+$command }--help")' -- "$cur"))
        return
    fi
    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W 'export import' -- "$cur"))
        return
    fi
    case $(_pantrykeep_arguments_before $((at + 1))) in
        0) COMPREPLY=($(compgen -W '$(_pantrykeep_stores)' -- "$cur")) ;;
        1) [[ $command == import ]] && _filedir csv ;;
    esac
} &&
    complete -F _pantrykeep pantrykeep

_pantrykeep_pdf()
{
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        --paper)
            COMPREPLY=($(compgen -W 'a4 letter' -- "$cur"))
            return
            ;;
        -o | --output)
            _filedir pdf
            return
            ;;
        --dir)
            _filedir -d
            return
            ;;
    esac
    $split && return

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '$(_parse_help "$1")' -- "$cur"))
        return
    fi
    [[ $(_pantrykeep_arguments_before 1) == 0 ]] && _filedir
} &&
    complete -F _pantrykeep_pdf pantrykeep-pdf
