#!/usr/bin/env bash
# Upgrades with apt through the releases' packages (each built from its
# tarball) to the tree's, in a clean root: each upgrade leaves no file of
# the packages before it, and every program built so far still runs.
#   upgrade_test.sh NEW_DEBS_DIR RELEASE_TARBALL...   (oldest first; as root)
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
export DEBIAN_FRONTEND=noninteractive
new=$(realpath "$1"); shift
here=$(cd "$(dirname "$0")" && pwd)
arch=$(dpkg --print-architecture)
work=$(mktemp -d)
cleanup() {
  apt-get purge -y -qq libdysize-dev libdysize1 >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
owned() {
  dpkg-query -L libdysize1 libdysize-dev | sort -u | while read -r f; do
    if [ -f "$f" ] || [ -L "$f" ]; then echo "$f"; fi
  done
}

versions=() debs=()
for tarball in "$@"; do
  tarball=$(realpath "$tarball") dir=$work/$(basename "$tarball" .tar.gz)
  v=${dir##*/dysize-}
  mkdir "$dir" && tar -C "$dir" -xzf "$tarball"
  if ! (cd "$dir/dysize-$v" && DEB_BUILD_OPTIONS=nocheck timeout 900 dpkg-buildpackage -us -uc -b -Pnocheck) \
       >"$dir/build.log" 2>&1; then
    tail -40 "$dir/build.log"; echo "FAIL  dpkg-buildpackage of $v"; exit 1
  fi
  echo "ok    $v's packages built from $(basename "$tarball")"
  versions+=("$v") debs+=("$dir/libdysize1_${v}_$arch.deb $dir/libdysize-dev_${v}_$arch.deb")
done
[ ${#versions[@]} -gt 0 ] || { echo "upgrade_test.sh: no release to upgrade from" >&2; exit 2; }
tree=$(echo "$new"/libdysize1_*_"$arch".deb)
tree=${tree##*/libdysize1_} tree=${tree%_"$arch".deb}
versions+=("$tree") debs+=("$(echo "$new"/libdysize1_*_"$arch".deb "$new"/libdysize-dev_*_"$arch".deb)")
last=$((${#versions[@]} - 1))

programs=() before=""
for i in "${!versions[@]}"; do
  v=${versions[$i]}
  # shellcheck disable=SC2086  # a list of two paths without blanks
  if ! apt-get install -y --no-install-recommends ${debs[$i]} >"$work/install.log" 2>&1; then
    cat "$work/install.log"; echo "FAIL  apt-get install of $v's packages (installed before: ${before:-none})"; exit 1
  fi
  installed=$(dpkg-query -W -f='${Package} ${Version}\n' libdysize1 libdysize-dev | tr '\n' ' ')
  owned >"$work/$i.files"
  if [ -z "$before" ]; then
    echo "ok    apt-get install: $installed"
  else
    grep -E '^(Preparing to unpack|Unpacking|Setting up) libdysize' "$work/install.log" | sed 's/^/      /'
    check "upgraded from $before: $installed" bash -c "! grep -q ' $before ' <<<' $installed'"
    left=$(comm -23 "$work/$((i - 1)).files" "$work/$i.files" | while read -r f; do
      if [ -e "$f" ] || [ -L "$f" ]; then echo "$f"; fi; done)
    [ -z "$left" ] || echo "$left"
    gone=$(comm -23 "$work/$((i - 1)).files" "$work/$i.files" | tr '\n' ' ')
    check "no file of $before's packages is left that $v's do not own (gone: ${gone:-none})" test -z "$left"
    for p in "${programs[@]}"; do
      out=$("$work/days-$p") || out="$out (exit status $?)"
      check "a program built against $p runs with $v's packages and prints the days" test "$out" = "$days"
    done
  fi
  if [ "$i" -lt "$last" ]; then
    cc -o "$work/days-$v" "$here/../support/consumer/days.c" -ldysize
    programs+=("$v")
  fi
  before=$v
done
exit $fail
