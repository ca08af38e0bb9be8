#!/usr/bin/env bash
# Builds the binary packages from two directories, with and without their
# tests (the other architectures' but arm64's without them in both), once
# with LTO, and the source package (a step of debian_test.sh).
set -euo pipefail
source "$(dirname "$0")/common.sh"
# package DIR ARCH [nocheck|lto]: DIR's binary packages (-j auto: a bare
# -J made Debian 12's dpkg run make and ctest with -j1).
package() {
  local log=$1.$2.log how=${3:-} options=() maint=""
  [ "$how" = nocheck ] && options=(-Pnocheck)
  [ "$how" = lto ] && maint=optimize=+lto
  if ! (cd "$1" && DEB_BUILD_OPTIONS=${how/lto/} DEB_BUILD_MAINT_OPTIONS=$maint \
        dpkg-buildpackage -us -uc -b --host-arch="$2" "${options[@]}") >"$log" 2>&1; then
    tail -40 "$log"; echo "FAIL  dpkg-buildpackage -b --host-arch=$2${how:+, $how} in $1"; exit 1
  fi
  if [ "$how" = lto ] && ! grep -q -- '-flto=auto' "$log"; then
    echo "FAIL  dpkg-buildpackage -b --host-arch=$2, lto: nothing was compiled with -flto"; exit 1
  fi
  echo "ok    dpkg-buildpackage -b --host-arch=$2${how:+, $how}"
}

"$src/tests/support/copy_source.sh" "$src" "$work/a/dysize"
"$src/tests/support/copy_source.sh" "$src" "$work/b/another/place/dysize-$version"
for arch in "${archs[@]}"; do
  package "$work/a/dysize" "$arch"
  package "$work/b/another/place/dysize-$version" "$arch" nocheck
done
# The other architectures' tests are their table builds' (scripts/builds.txt),
# which run the unit tier on the same processor: here their packages are
# built without them, but arm64's, which runs debian/rules' tests under
# qemu-user.
for arch in "${cross[@]}"; do
  if [ "$arch" = arm64 ]; then
    package "$work/a/dysize" "$arch"
  else
    package "$work/a/dysize" "$arch" nocheck
  fi
  package "$work/b/another/place/dysize-$version" "$arch" nocheck
done
"$src/tests/support/copy_source.sh" "$src" "$work/lto/dysize"
package "$work/lto/dysize" amd64 lto

echo "== source package"
"$src/tests/support/copy_source.sh" "$src" "$work/s/dysize"
if ! (cd "$work/s/dysize" && timeout 600 dpkg-buildpackage -S -us -uc) >"$work/s.log" 2>&1; then
  tail -40 "$work/s.log"; echo "FAIL  dpkg-buildpackage -S -us -uc"; exit 1
fi
echo "ok    dpkg-buildpackage -S -us -uc: $(cd "$work/s" && echo dysize_*.dsc dysize_*.tar.*)"
exit $fail
