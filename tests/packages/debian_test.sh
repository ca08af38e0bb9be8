#!/usr/bin/env bash
# The Debian packages, end to end, a step each (debian_test/,
# docs/packaging.md); skipped where libdysize packages are installed
# already, unless DYSIZE_REPLACE_PACKAGES=1 lets it replace them.
#   debian_test.sh SOURCE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export DYSIZE_PACKAGES_SOURCE DYSIZE_PACKAGES_WORK DYSIZE_PACKAGES_CROSS
DYSIZE_PACKAGES_SOURCE=$(cd "$1" && pwd)
DYSIZE_PACKAGES_WORK=""
source "$here/debian_test/common.sh"

# The builds' other Debian architectures that the release's archive has.
for arch in $(bash -c 'source "$1/scripts/lib.sh" && debian_archs' - "$src"); do
  if [[ " ${archs[*]} " == *" $arch "* ]]; then
    continue
  elif grep -qx "$arch" <<<"$(dpkg --print-foreign-architectures)"; then
    DYSIZE_PACKAGES_CROSS+=" $arch"
  else
    echo "left out: the packages for $arch: this release's archive has no $arch architecture"
  fi
done

if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null; then
  echo "skipped: installing the packages needs root and apt"; exit 77
fi
before=$(ours)
if [ -n "$before" ] && [ "${DYSIZE_REPLACE_PACKAGES:-}" != 1 ]; then
  echo "skipped: libdysize packages are installed already ($(echo $before)), and this test would"
  echo "         replace and purge them; DYSIZE_REPLACE_PACKAGES=1 lets it"
  exit 77
fi

DYSIZE_PACKAGES_WORK=$(mktemp -d /tmp/dysize-packages.XXXXXX) work=$DYSIZE_PACKAGES_WORK
trap 'purge || true; rm -rf "$work"' EXIT

echo "== apt's lock, held by another process"
"$here/apt_lock_test.sh" "$src" || fail=1
echo "== build"
"$here/debian_test/build.sh" || exit 1
for step in lintian reproducible contents installed piuparts; do
  echo "== $step"
  "$here/debian_test/$step.sh" || fail=1
done
exit $fail
