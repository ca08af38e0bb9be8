#!/usr/bin/env bash
# Copies the project's files from SOURCE_DIR into DEST (made if need be):
# in a git work tree, the files as git knows them, committed or not; in a
# tree without git (an unpacked source package), all but the build
# directories.
#   copy_source.sh SOURCE_DIR DEST
set -euo pipefail
src=$1 dest=$2
mkdir -p "$dest"
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$src" ls-files -z --cached --others --exclude-standard \
    | (cd "$src" && xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh) \
    | tar -C "$src" --null -T - -cf - | tar -C "$dest" -xf -
else
  tar -C "$src" --exclude=./build --exclude='./obj-*' --exclude=./debian -cf - . | tar -C "$dest" -xf -
fi
