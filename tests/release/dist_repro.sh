#!/usr/bin/env bash
# scripts/dist gives the same bytes for the same commit from two clones in
# different directories, with another umask and time zone, a second later;
# the checksum checks as documented; and a commit that NEWS.md does not
# record as a release makes a tarball that bears no release's name.
#   dist_repro.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
src=$(cd "$1" && pwd)
git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1 \
  || { echo "skipped: the tarball is made from a git checkout, and this is none"; exit 77; }
make_work dysize-dist
rev=$(git -C "$src" rev-parse HEAD)
in_two_clones "$src" 300 scripts/dist
one=$(echo "$work"/one/build/dist/dysize-*.tar.gz)
two=$(echo "$work"/a/second/clone/build/dist/dysize-*.tar.gz)
if cmp "$one" "$two" && cmp "$one.sha256" "$two.sha256"; then
  echo "ok    $(basename "$one") of $rev: identical from both clones: $(cut -d' ' -f1 "$one.sha256")"
else
  echo "FAIL  scripts/dist of $rev differs between the two clones"; fail=1
fi
if (cd "$work/one/build/dist" && sha256sum --quiet -c "$(basename "$one").sha256"); then
  echo "ok    cd build/dist && sha256sum -c $(basename "$one").sha256"
else
  echo "FAIL  sha256sum -c of $(basename "$one").sha256, in build/dist"; fail=1
fi
name=$(basename "$one" .tar.gz)
if grep -qx "Commit: $rev" "$work/one/NEWS.md"; then
  want="dysize-[0-9]+\.[0-9]+\.[0-9]+"
else
  want="dysize-[0-9.]+-[0-9]+-g${rev:0:12}"
fi
if [[ $name =~ ^$want$ ]]; then
  echo "ok    $name: named as $([[ $want == *-g* ]] && echo "a commit after a release" || echo "a release")"
else
  echo "FAIL  the tarball of $rev is named $name, want /$want/"; fail=1
fi
remakes 'dysize-\(.*\)\.tar\.gz' scripts/dist
exit $fail
