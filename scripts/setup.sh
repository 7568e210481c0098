#!/usr/bin/env bash
# Makes sure the Debian packages for the named purposes (run, test, bench,
# fuzz: one list each in scripts/packages/) are installed.
set -euo pipefail

lists="$(dirname "$0")/packages"
packages=()
for purpose in "${@:-run}"; do
  read -r -a words <<<"$(grep -v '^#' "$lists/$purpose.txt" | tr '\n' ' ')"
  packages+=("${words[@]}")
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Pantrykeep needs these Debian packages. Install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi

echo "Installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
