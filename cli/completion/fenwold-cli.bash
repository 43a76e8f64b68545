# Bash completion for fenwold-cli: commands, options, code pages, object labels and RULE words of code,
# and .vbp, .frm and .mdb files. Needs bash alone (no bash-completion package).
# Install for one user:
#   mkdir -p ~/.local/share/bash-completion/completions
#   cp cli/completion/fenwold-cli.bash ~/.local/share/bash-completion/completions/fenwold-cli
# or source this file from ~/.bashrc.

_fenwold_cli_commands="forms import objects code init-db help plan procedure preview apply"
_fenwold_cli_rules="width height right bottom"
# Code pages as Qt's decoders name them; the tool takes any name they know.
_fenwold_cli_encodings="windows-31j windows-1252 windows-1250 windows-1251 windows-1253 windows-1254 windows-1255
windows-1256 windows-1257 windows-1258 windows-874 cp949 GBK GB18030 Big5 EUC-KR UTF-8"

# The words in "$1" that start with "$2", each prefixed with "$3", into COMPREPLY.
_fenwold_cli_words() {
    local word
    COMPREPLY=()
    for word in $1; do
        [[ $word == "$2"* ]] && COMPREPLY+=("$3$word")
    done
}

# Folders, and files whose names end in ".$1" (or in any of the blank-separated endings of $1) in any letter
# case, that start with "$2".
_fenwold_cli_files() {
    local path ending IFS=$'\n'
    local -a endings
    IFS=' ' read -r -a endings <<<"$1"
    COMPREPLY=()
    for path in $(compgen -f -- "$2"); do
        if [[ -d $path ]] || [[ -z $1 ]]; then
            COMPREPLY+=("$path")
            continue
        fi
        for ending in "${endings[@]}"; do
            if [[ ${path,,} == *."$ending" ]]; then
                COMPREPLY+=("$path")
                break
            fi
        done
    done
    compopt -o filenames 2>/dev/null
    return 0
}

# The labels of the object list in the database the command line names (or the tool's default), shell-quoted.
_fenwold_cli_labels() {
    local program=$1 database=$2 prefix=$3 label
    local -a arguments=()
    [[ -n $database ]] && arguments=(--db "$database")
    COMPREPLY=()
    while IFS= read -r label; do
        [[ $label == "$prefix"* ]] && COMPREPLY+=("$(printf '%q' "$label")")
    done < <("$program" "${arguments[@]}" objects 2>/dev/null |
        awk -F '\t' 'NR > 1 { print ($2 == "無し") ? $1 : $1 "(" $2 ")" }')
}

_fenwold_cli() {
    local raw=${COMP_WORDS[COMP_CWORD]} cur prev prefix=
    # Bash splits "--encoding=GBK" into "--encoding" "=" "GBK" unless "=" is taken out of COMP_WORDBREAKS.
    if [[ $raw == "=" ]]; then
        cur= prev=${COMP_WORDS[COMP_CWORD - 1]}
    elif ((COMP_CWORD > 1)) && [[ ${COMP_WORDS[COMP_CWORD - 1]} == "=" ]]; then
        cur=$raw prev=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ $raw == --*=* ]]; then
        prefix=${raw%%=*}= cur=${raw#*=} prev=${raw%%=*}
    else
        cur=$raw prev=${COMP_WORDS[COMP_CWORD - 1]}
        ((COMP_CWORD > 0)) || prev=
    fi

    # The command, the database, and how many operands the command has before the current word.
    local i=1 word command= database= operands=0
    while ((i < COMP_CWORD)); do
        word=${COMP_WORDS[i]}
        local value=
        case $word in
        --db | --encoding | --plan | --size | --png | --output)
            if [[ ${COMP_WORDS[i + 1]} == "=" ]]; then
                value=${COMP_WORDS[i + 2]}
                ((i += 3))
            else
                value=${COMP_WORDS[i + 1]}
                ((i += 2))
            fi
            [[ $word == --db ]] && database=$value
            continue
            ;;
        --db=*) database=${word#--db=} ;;
        -*) ;;
        *)
            if [[ -z $command ]]; then
                command=$word
            else
                ((operands += 1))
            fi
            ;;
        esac
        ((i += 1))
    done

    case $prev in
    --db)
        _fenwold_cli_files mdb "$cur"
        return 0
        ;;
    --encoding)
        _fenwold_cli_words "$_fenwold_cli_encodings" "$cur" "$prefix"
        return 0
        ;;
    --plan | --png | --output)
        _fenwold_cli_files "" "$cur"
        return 0
        ;;
    --size)
        COMPREPLY=()
        return 0
        ;;
    esac

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            _fenwold_cli_words "--db --encoding --help --version" "$cur"
        else
            _fenwold_cli_words "$_fenwold_cli_commands" "$cur"
        fi
        return 0
    fi

    local options="--help" operand=
    case $command in
    forms) options="--encoding --help" operand=vbp ;;
    import) options="--encoding --help" operand=frm ;;
    objects) options="--json --help" ;;
    init-db) operand=mdb ;;
    plan) options="--encoding --help" operand=frm ;;
    procedure) options="--encoding --plan --output --help" operand=frm ;;
    apply) options="--encoding --plan --replace --no-backup --dry-run --check --help" operand="frm vbp" ;;
    preview) options="--encoding --plan --size --png --json --help" operand=frm ;;
    esac
    if [[ $cur == -* ]]; then
        _fenwold_cli_words "$options" "$cur"
    elif [[ $command == help ]]; then
        _fenwold_cli_words "$_fenwold_cli_commands" "$cur"
    elif [[ $command == code ]]; then
        if ((operands == 0)); then
            _fenwold_cli_labels "${COMP_WORDS[0]}" "$database" "$cur"
        else
            _fenwold_cli_words "$_fenwold_cli_rules" "$cur"
        fi
    elif [[ -n $operand ]]; then
        _fenwold_cli_files "$operand" "$cur"
    else
        COMPREPLY=()
    fi
    return 0
}

complete -F _fenwold_cli fenwold-cli
