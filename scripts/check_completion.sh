#!/usr/bin/env bash
# Runs the bash completion functions as bash does at a Tab, with the built
# programs first on the PATH, in a scratch folder with stores configured.
set -uo pipefail

# Usage: check_completion.sh PROGRAM-FOLDER COMPLETION-SCRIPT
export PATH=$1:$PATH
source /usr/share/bash-completion/bash_completion
source "$2"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
mkdir other
printf ' 1             3             1             2             0             0 \r\n' >PKEEP.CFG
printf '0,2,0,0,0,0\r\n' >other/PKEEP.CFG
touch a.csv b.txt

failures=0
# The candidates for the last of the words, which may be empty, sorted.
candidates() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  local function
  function=$(complete -p "$1" | sed 's/.*-F \([^ ]*\) .*/\1/')
  "$function" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
}
expect() {
  local wanted=$1
  shift
  local got
  got=$(candidates "$@")
  if [ "$got" != "$wanted" ]; then
    echo "completing '$*': got '$got', wanted '$wanted'" >&2
    failures=$((failures + 1))
  fi
}

expect "export import" pantrykeep ""
expect "--dir --help --printer --version" pantrykeep --
expect "--dir --help --on-list --output --semicolon" pantrykeep export --
expect "--dir --help --replace" pantrykeep import 2 a.csv --
expect "1 2 3" pantrykeep export ""
expect "1 2 3" pantrykeep --printer x import ""
expect "1 2" pantrykeep --dir other export ""
expect "1 2" pantrykeep export -o out.csv --dir other ""
expect "" pantrykeep export 1 ""
expect "a.csv other" pantrykeep import 1 ""
expect "other" pantrykeep --dir ""
expect "a4 letter" pantrykeep-pdf --paper ""
expect "letter" pantrykeep-pdf --paper l
expect "--since-last" pantrykeep-pdf --si
PANTRYKEEP_DIR=other expect "1 2" pantrykeep import ""
PANTRYKEEP_DIR=nowhere expect "" pantrykeep import ""
exit $((failures > 0))
