#!/usr/bin/env bash
# support/copy_source.sh from a tree without git, as a source tarball unpacks:
# every file of the project is copied, debian/ included, and none of the
# build outputs that a build and a package build leave in the tree.
#   source.copy_without_git.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
src=$1
here=$(cd "$(dirname "$0")" && pwd)
if ! git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1 || ! command -v git >/dev/null; then
  echo "skipped: the project's file list comes from git, and this tree is not a git checkout"; exit 77
fi
make_work
# An unpacked tarball, then the outputs of a build and a package build in it.
git -C "$src" ls-files -z | (cd "$src" && xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh) \
  | tar -C "$src" --null -T - -cf - | tar -C "$work" --one-top-level=tree -xf -
(cd "$work/tree" && find . -type f | sort) >"$work/want"
mkdir -p "$work/tree/build/x86_64" "$work/tree/obj-x86_64-linux-gnu" "$work/tree/debian/.debhelper/generated" \
  "$work/tree/debian/tmp/usr/lib" "$work/tree/debian/libdysize1/usr/lib" "$work/tree/debian/libdysize-dev/usr"
for f in build/x86_64/CMakeCache.txt obj-x86_64-linux-gnu/Makefile debian/.debhelper/generated/x \
         debian/tmp/usr/lib/libdysize.so debian/libdysize1/usr/lib/libdysize.so.1 debian/libdysize-dev/usr/x \
         debian/files debian/libdysize1.substvars debian/libdysize1.debhelper.log debian/debhelper-build-stamp \
         debian/libdysize1.postinst.debhelper; do
  echo output >"$work/tree/$f"
done
"$here/../support/copy_source.sh" "$work/tree" "$work/copy"
(cd "$work/copy" && find . -type f | sort) >"$work/got"
if diff "$work/want" "$work/got"; then
  echo "ok    from a tree without git: $(wc -l <"$work/got") files, debian/ included, no build output"
else
  echo "FAIL  the copy differs from the project's files (< missing, > not the project's)"; exit 1
fi
