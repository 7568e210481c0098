#!/usr/bin/env bash
# Builds the Debian package from an existing build, checks its control fields
# and files, runs the program from it unpacked into a scratch folder, and has
# lintian check it. Nothing is installed on this machine.
set -euo pipefail

# Usage: check_package.sh [--lintian] BUILD-DIR VERSION FILE... (the installed
# files, below /usr); lintian only for a build of the kind that is packaged.
lint=false
if [ "$1" = --lintian ]; then
  lint=true
  shift
fi
build_dir=$1
version=$2
shift 2
scratch=$(mktemp -d)
lintian_pid=
trap '[ -z "$lintian_pid" ] || kill "$lintian_pid" 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
  echo "package check: $*" >&2
  exit 1
}

cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
packages=("$scratch"/pantrykeep_*.deb)
[ -f "${packages[0]}" ] || fail "no package in $(ls "$scratch")"
deb=${packages[0]}

# lintian takes the longest; it looks at the package while the rest is
# checked.
if $lint; then
  lintian --info --display-info "$deb" >"$scratch/lintian.log" 2>&1 &
  lintian_pid=$!
fi

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = pantrykeep ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), not $version"
[ "$(field Section)" = utils ] || fail "Section is $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  fail "Architecture is $(field Architecture)"
[[ "$(field Maintainer)" == *@* ]] || fail "Maintainer is $(field Maintainer)"
[[ "$(field Description)" == "keyboard-driven grocery planner"* ]] ||
  fail "Description is $(field Description)"
# Computed from the binary: the C library; curses is linked in.
[[ "$(field Depends)" == *"libc6 "* ]] || fail "Depends lacks libc6: $(field Depends)"

files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $NF }' | sort)
[ "$files" = "$(printf './usr/%s\n' "$@" | sort)" ] || fail "the package holds:
$files"

dpkg-deb --extract "$deb" "$scratch/root"
shown=$("$scratch/root/usr/bin/pantrykeep" --version)
[[ "$shown" == "Pantrykeep 2.0 (git "*")" ]] || fail "--version shows: $shown"
for library in libcairo2 fonts-dejavu-core; do
  [[ "$(field Depends)" == *"$library"* ]] || fail "Depends lacks $library: $(field Depends)"
done
"$scratch/root/usr/bin/pantrykeep-pdf" --help | grep -q "^Usage: " ||
  fail "pantrykeep-pdf does not run"
gzip -t "$scratch/root/usr/share/man/man1/pantrykeep.1.gz" || fail "the man page is no gzip file"
changelog=$(dirname "$0")/../docs/changelog
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] ||
  fail "the changelog's last entry is not version $version"
zcat "$scratch/root/usr/share/doc/pantrykeep/changelog.gz" | cmp -s - "$changelog" ||
  fail "the package's changelog.gz is not docs/changelog"

# Any error or warning fails, and so does a binary that lacks hardening or
# keeps sections nothing reads; the package's own overrides are the only
# ones. Other information tags are shown.
if $lint; then
  wait "$lintian_pid" || true
  lintian_pid=
  grep '^I: ' "$scratch/lintian.log" >&2 || true
  if grep -E '^[EW]: |^I: [^ ]+ (hardening-|binary-has-unneeded-section)|internal error' \
    "$scratch/lintian.log" >&2; then
    fail "lintian finds fault with the package"
  fi
fi
echo "package $(basename "$deb") checked: $shown"
