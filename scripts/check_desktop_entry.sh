#!/usr/bin/env bash
# Checks the desktop entry as the desktop reads it, and that its command
# starts pantrykeep in $XDG_DATA_HOME/pantrykeep, else in
# ~/.local/share/pantrykeep.
set -euo pipefail

# Usage: check_desktop_entry.sh DESKTOP-FILE
entry=$1
desktop-file-validate "$entry"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A stand-in that tells how it was started.
mkdir "$scratch/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@"\n' >"$scratch/bin/pantrykeep"
chmod +x "$scratch/bin/pantrykeep"

exec_line=$(sed -n 's/^Exec=//p' "$entry")
# The value's own escapes first; what is left is quoted as sh quotes.
exec_line=${exec_line//\\\\/\\}
eval "set -- $exec_line"
command=("$@")

fail() {
  echo "desktop entry: $*" >&2
  exit 1
}
[ "$(env PATH="$scratch/bin:$PATH" HOME=/home/me XDG_DATA_HOME=/data "${command[@]}")" = \
  "$(printf -- '--dir\n/data/pantrykeep')" ] || fail "it ignores XDG_DATA_HOME: $exec_line"
[ "$(env -u XDG_DATA_HOME PATH="$scratch/bin:$PATH" HOME=/home/me "${command[@]}")" = \
  "$(printf -- '--dir\n/home/me/.local/share/pantrykeep')" ] || fail "no default folder: $exec_line"
grep -qx 'Terminal=true' "$entry" || fail "it does not ask for a terminal"
