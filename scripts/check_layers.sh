#!/usr/bin/env bash
# Fails when a source includes a header of a folder its folder may not call,
# so a wrong arrow between the layers stops the build instead of waiting for
# review. The arrows are the layer picture of CONTRIBUTING.md.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

declare -A may_include=(
  [platform]="platform"
  [console]="console platform"
  [store]="store console platform"
  [screens]="screens store console platform"
  [reports]="reports store console platform"
  [spreadsheet]="spreadsheet store console platform"
  [app]="app spreadsheet screens reports store console platform"
  [pdf]="pdf platform"
  [web]="web reports store console platform"
  [tools]="tools store console platform"
)

status=0
for folder in "${!may_include[@]}"; do
  [ -d "$folder" ] || continue
  allowed=" ${may_include[$folder]} "
  for source in "$folder"/*.h "$folder"/*.cpp; do
    [ -e "$source" ] || continue
    case "$source" in
      # Whole-program tests start the real binaries and may reach anything.
      *_end_to_end_test.cpp) continue ;;
      *_test.cpp) extra=" testsupport " ;;
      *) extra="" ;;
    esac
    while IFS= read -r included; do
      target="${included%%/*}"
      if [[ "$allowed$extra" != *" $target "* ]]; then
        echo "$source includes $included: $folder/ may not call $target/" >&2
        status=1
      fi
    done < <(sed -n 's/^#include "\([a-z_]*\/[^"]*\)".*/\1/p' "$source")
  done
done
exit $status
