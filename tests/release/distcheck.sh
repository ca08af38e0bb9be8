#!/usr/bin/env bash
# The source tarball builds as a user builds it, in the manner of `make
# distcheck`: unpacked into a read-only directory (as root, a read-only
# bind mount in a mount namespace of its own, since root writes through
# file modes), configured out of tree, built and tested; installed into a
# DESTDIR, where the install manifest must name exactly the expected files;
# then uninstalled by the manifest, after which nothing may be left. A file
# that the build needs and the tarball lacks fails it.
#   distcheck.sh SOURCE_DIR [TARBALL]   default: scripts/dist of HEAD
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
src=$(cd "$1" && pwd)
tarball=${2:-}
if [ -z "$tarball" ]; then
  git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1 \
    || { echo "skipped: the tarball is made from a git checkout, and this is none"; exit 77; }
  tarball=$("$src/scripts/dist" 2>/dev/null | sed -n 's/^\(build\/dist\/[^:]*\):.*/\1/p')
  tarball=$src/$tarball
fi
name=$(basename "$tarball" .tar.gz)
work=$(mktemp -d /tmp/dysize-distcheck.XXXXXX)
mounted=""
cleanup() {
  [ -z "$mounted" ] || umount "$work/ro" || true
  chmod -R u+w "$work"; rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/ro"
tar -C "$work/ro" -xzf "$tarball"
chmod -R a-w "$work/ro"

# The build, test and install, with the source read-only.
cat >"$work/build.sh" <<SCRIPT
set -euo pipefail
cmake -S "$work/ro/$name" -B "$work/build" -DDYSIZE_WERROR=ON -DCMAKE_INSTALL_PREFIX=/usr/local >/dev/null
cmake --build "$work/build" -j "$(nproc)" >/dev/null
cd "$work/build" && ctest -j "$(nproc)" --output-on-failure >"$work/ctest.log" 2>&1 \
  || { tail -n 40 "$work/ctest.log"; exit 1; }
grep "tests passed" "$work/ctest.log"
DESTDIR="$work/dest" cmake --install "$work/build" >/dev/null
SCRIPT
# A write into the source must fail, or the check is void (status 3).
readonly_build="touch '$work/ro/$name/x' 2>/dev/null && exit 3; bash '$work/build.sh'"
if [ "$(id -u)" -ne 0 ]; then
  run=(bash -c "$readonly_build")
elif unshare --mount --propagation private true 2>/dev/null; then
  run=(unshare --mount --propagation private bash -c "mount --bind -o ro '$work/ro' '$work/ro' && $readonly_build")
else
  # In a chroot, where / is no mount point, a mount namespace cannot be
  # made private: the read-only mount is made here, and undone on every
  # way out.
  mount --bind -o ro "$work/ro" "$work/ro"
  mounted=yes
  run=(bash -c "$readonly_build")
fi
if "${run[@]}"; then
  echo "ok    $name: built and tested out of tree from a read-only source"
else
  echo "FAIL  $name: does not build or test from a read-only source (status $?)"; exit 1
fi

# Installed: exactly these files, and each of them in DESTDIR.
version=$(project_version "$work/ro/$name")
expected=$(installed_files elf all lib RelWithDebInfo "$version" | sed 's|^|/usr/local/|')
manifest=$(sort "$work/build/install_manifest.txt")
present=$(cd "$work/dest" && find . \( -type f -o -type l \) | sed 's/^\.//' | sort)
if [ "$manifest" = "$expected" ] && [ "$present" = "$expected" ]; then
  echo "ok    $name: installs the $(wc -l <<<"$expected") expected files, all in its manifest"
else
  echo "FAIL  $name: the install (< expected, > manifest, then > in DESTDIR):"
  diff <(echo "$expected") <(echo "$manifest") || true
  diff <(echo "$expected") <(echo "$present") || true
  fail=1
fi

# Uninstalled by the manifest: nothing is left.
# (The manifest has no newline at its end.)
while read -r f || [ -n "$f" ]; do rm -f "$work/dest$f"; done <"$work/build/install_manifest.txt"
find "$work/dest" -depth -type d -empty -delete
if [ ! -e "$work/dest" ]; then
  echo "ok    $name: uninstalled by its manifest, nothing is left"
else
  echo "FAIL  $name: left after uninstalling by the manifest:"; find "$work/dest"; fail=1
fi
exit $fail
