# What debian_test.sh's steps share (from their environment).
# shellcheck shell=bash
source "$(dirname "${BASH_SOURCE[0]}")/../../support/lib.sh"
src=$DYSIZE_PACKAGES_SOURCE work=$DYSIZE_PACKAGES_WORK
source "$src/scripts/apt.sh"
source "$src/tests/distro/roots.sh"
archs=(amd64 i386)  # built, tested, installed and used here
read -ra cross <<<"${DYSIZE_PACKAGES_CROSS:-}"  # built and checked alone
version=$(sed -n '1s/^dysize (\([^)]*\)).*/\1/p' "$src/debian/changelog")
so_version=$(project_version "$src")
debs=()
for arch in "${archs[@]}"; do
  for p in libdysize1 libdysize-dev; do debs+=("$work/a/${p}_${version}_$arch.deb"); done
done
files() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ {sub(/^\./, "", $6); print $6}'; }
# The libdysize packages on the machine, in any state but not-installed.
ours() { { dpkg-query -W -f='${Package}:${Architecture} ${Status}\n' 'libdysize*' 2>/dev/null || true; } \
  | awk '$NF != "not-installed" {print $1}'; }
purge() {
  local left
  left=$(ours)
  [ -z "$left" ] || DEBIAN_FRONTEND=noninteractive apt_get purge -y -qq $left >/dev/null
}
