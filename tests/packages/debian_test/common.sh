# What the steps of debian_test.sh share: the source and the work
# directory (from their environment), the packages' versions and
# architectures, and the packages of the machine.
# shellcheck shell=bash
source "$(dirname "${BASH_SOURCE[0]}")/../../support/lib.sh"
src=$DYSIZE_PACKAGES_SOURCE work=$DYSIZE_PACKAGES_WORK
source "$src/scripts/apt.sh"
source "$src/tests/distro/roots.sh"
archs=(amd64 i386)  # built, tested, installed and used here
read -ra cross <<<"${DYSIZE_PACKAGES_CROSS:-}"  # built and checked alone
version=$(sed -n '1s/^dysize (\([^)]*\)).*/\1/p' "$src/debian/changelog")
so_version=$(project_version "$src")
# The four packages that are installed: libdysize1 and libdysize-dev of archs.
debs=()
for arch in "${archs[@]}"; do
  for p in libdysize1 libdysize-dev; do debs+=("$work/a/${p}_${version}_$arch.deb"); done
done
files() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ {sub(/^\./, "", $6); print $6}'; }
# The libdysize packages on the machine, in any state but not-installed
# (dpkg-query fails when it knows none).
ours() { { dpkg-query -W -f='${Package}:${Architecture} ${Status}\n' 'libdysize*' 2>/dev/null || true; } \
  | awk '$NF != "not-installed" {print $1}'; }
# Purges every libdysize package that is on the machine, whatever state an
# install left it in.
purge() {
  local left
  left=$(ours)
  [ -z "$left" ] || DEBIAN_FRONTEND=noninteractive apt_get purge -y -qq $left >/dev/null
}
