#!/usr/bin/env bash
# Copies the project's files from SOURCE_DIR into DEST (made if need be):
# in a git work tree, the files as git knows them, committed or not; in a
# tree without git (an unpacked source tarball), every file but the build
# outputs: the build directories, and what debhelper and dpkg-buildpackage
# leave in debian/. The copy is its maker's to write, whatever the source's
# modes (a source tarball unpacked read-only, for one).
#   tests/support/copy_source.sh SOURCE_DIR DEST
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
src=$1 dest=$2
mkdir -p "$dest"
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$src" ls-files -z --cached --others --exclude-standard \
    | (cd "$src" && xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh) \
    | tar -C "$src" --null -T - -cf - | tar -C "$dest" -xf -
else
  # debhelper's outputs: debian/.debhelper, debian/tmp, a directory per
  # binary package, and the files, substvars, logs and stamps of the build.
  packages=$(sed -n 's/^Package: *//p' "$src/debian/control" 2>/dev/null || true)
  excludes=(--exclude=./build --exclude='./obj-*' --exclude=./debian/.debhelper
            --exclude=./debian/tmp --exclude=./debian/files --exclude='./debian/*.substvars'
            --exclude='./debian/*.debhelper.log' --exclude='./debian/*.debhelper'
            --exclude=./debian/debhelper-build-stamp)
  for p in $packages; do excludes+=("--exclude=./debian/$p"); done
  tar -C "$src" "${excludes[@]}" -cf - . | tar -C "$dest" -xf -
fi
chmod -R u+w "$dest"
