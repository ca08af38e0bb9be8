#!/usr/bin/env bash
# An upgrade from a release's packages to the tree's, as a user's machine
# makes it with apt, in a clean root of the distribution test: the
# release's packages are built from its source tarball and installed, and a
# program is built against them; apt then upgrades both packages to the
# tree's. The upgrade must succeed, leave no file of the old packages that
# the new ones do not own, and the old program must still run and print
# its days. Everything is purged at the end.
#   upgrade_test.sh RELEASE_TARBALL NEW_DEBS_DIR
# RELEASE_TARBALL: dysize-VERSION.tar.gz (scripts/dist VERSION); NEW_DEBS_DIR
# holds the tree's libdysize1 and libdysize-dev for this machine's
# architecture. Runs as root, with apt.
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
export DEBIAN_FRONTEND=noninteractive
tarball=$(realpath "$1") new=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
arch=$(dpkg --print-architecture)
work=$(mktemp -d)
cleanup() {
  apt-get purge -y -qq libdysize-dev libdysize1 >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
# The files (not directories) that the installed packages own.
owned() {
  dpkg-query -L libdysize1 libdysize-dev | sort -u | while read -r f; do
    if [ -f "$f" ] || [ -L "$f" ]; then echo "$f"; fi
  done
}

tar -C "$work" -xzf "$tarball"
old_dir=$(echo "$work"/dysize-*)
old=${old_dir##*/dysize-}
if ! (cd "$old_dir" && DEB_BUILD_OPTIONS=nocheck timeout 900 dpkg-buildpackage -us -uc -b -Pnocheck) \
     >"$work/build.log" 2>&1; then
  tail -40 "$work/build.log"; echo "FAIL  dpkg-buildpackage of $old"; exit 1
fi
echo "ok    $old's packages built from $(basename "$tarball")"
apt-get install -y --no-install-recommends "$work/libdysize1_${old}_$arch.deb" \
  "$work/libdysize-dev_${old}_$arch.deb" >"$work/install.log" 2>&1 \
  || { cat "$work/install.log"; echo "FAIL  apt-get install of $old's packages"; exit 1; }
echo "ok    apt-get install: libdysize1 and libdysize-dev $old"
owned >"$work/old.files"
cc -o "$work/days" "$here/../support/consumer/days.c" -ldysize
want=$days

new_debs=("$new"/libdysize1_*_"$arch".deb "$new"/libdysize-dev_*_"$arch".deb)
if ! apt-get install -y --no-install-recommends "${new_debs[@]}" >"$work/upgrade.log" 2>&1; then
  cat "$work/upgrade.log"; echo "FAIL  apt-get install of the tree's packages over $old's"; exit 1
fi
grep -E '^(Preparing to unpack|Unpacking|Setting up) libdysize' "$work/upgrade.log" | sed 's/^/      /'
versions=$(dpkg-query -W -f='${Package} ${Version}\n' libdysize1 libdysize-dev | tr '\n' ' ')
check "upgraded from $old: $versions" bash -c "! grep -q ' $old ' <<<' $versions'"
owned >"$work/new.files"
left=$(comm -23 "$work/old.files" "$work/new.files" | while read -r f; do
  if [ -e "$f" ] || [ -L "$f" ]; then echo "$f"; fi; done)
[ -z "$left" ] || echo "$left"
gone=$(comm -23 "$work/old.files" "$work/new.files" | tr '\n' ' ')
check "no file of $old's packages is left that the new ones do not own (gone: ${gone:-none})" test -z "$left"
out=$("$work/days") || out="$out (exit status $?)"
check "a program built against $old runs after the upgrade and prints the days" test "$out" = "$want"
exit $fail
