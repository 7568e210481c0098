#!/usr/bin/env bash
# Makes sure the Debian packages the build and the tests need are installed.
set -euo pipefail

packages=(g++ cmake make pkg-config libncurses-dev libgtest-dev libvterm-dev
  libcairo2-dev libpango1.0-dev libpaper-dev fonts-dejavu-core libcli11-dev scdoc groff-base
  poppler-utils libcsv-dev dpkg-dev file clang libbenchmark-dev dialog)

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
