#!/usr/bin/env bash
# Makes sure the Debian packages for the named purposes are installed:
# run (build and run the programs), test (the suite, on top of run; also
# what `make package` needs), bench and fuzz.
set -euo pipefail

packages_for() {
  case "$1" in
    # dpkg-dev gives the build Debian's hardening flags.
    run) echo g++ cmake make pkg-config dpkg-dev \
      libncurses-dev libcli11-dev libcsv-dev \
      libcairo2-dev libfreetype-dev libpaper-dev fonts-dejavu-core scdoc \
      libcpp-httplib-dev nlohmann-json3-dev libqrencode-dev ;;
    # The browser tests drive Debian's chromium; the terminal tests a real
    # tmux with a shell, under the descriptions they name.
    test) echo libgtest-dev libvterm-dev poppler-utils groff-base \
      file lintian bash-completion desktop-file-utils \
      chromium chromium-driver tmux ncurses-term kitty-terminfo ;;
    # The speed figures and the peers they are measured against.
    bench) echo libbenchmark-dev dialog cups-filters wrk time less python3 ;;
    fuzz) echo clang ;;
    *) echo "setup.sh: no purpose called $1" >&2; exit 2 ;;
  esac
}

packages=()
for purpose in "${@:-run}"; do
  listed="$(packages_for "$purpose")"
  read -r -a words <<<"$listed"
  packages+=("${words[@]}")
done

# One question to dpkg for them all: make test asks on every run.
declare -A installed=()
while read -r package status; do
  if [ "$status" = "install ok installed" ]; then
    installed[$package]=1
  fi
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)

missing=()
for package in "${packages[@]}"; do
  if [ -z "${installed[$package]:-}" ]; then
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
