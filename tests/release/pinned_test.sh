#!/usr/bin/env bash
# The README's FetchContent example pins a release as NEWS.md records it,
# with the tarball's SHA-256 and name; a project that takes it so builds.
#   pinned_test.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
src=$(cd "$1" && pwd)
git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1 \
  || { echo "skipped: the tarball is made from a git checkout, and this is none"; exit 77; }
readme=$src/README.md
commit=$(sed -n 's/^ *GIT_TAG *\([0-9a-f]\{40\}\).*/\1/p' "$readme")
hash=$(sed -n 's/^ *URL_HASH *SHA256=\([0-9a-f]\{64\}\).*/\1/p' "$readme")
file=$(sed -n 's/^ *URL .*\/\(dysize-[0-9.]*\.tar\.gz\).*/\1/p' "$readme")
[ -n "$commit" ] && [ -n "$hash" ] && [ -n "$file" ] \
  || { echo "FAIL  README.md pins no commit, hash and tarball ('$commit' '$hash' '$file')"; exit 1; }
make_work dysize-pinned
if [ "$(git -C "$src" rev-parse --is-shallow-repository)" = true ]; then
  echo "skipped: this clone is shallow, and the pinned commit may lie beyond it"; exit 77
fi
git clone -q "$src" "$work/clone"
git -C "$work/clone" cat-file -e "$commit^{commit}" 2>/dev/null \
  || { echo "FAIL  the pinned commit $commit is not in the history"; exit 1; }
grep -qxF "$hash  $file" "$published" \
  || { echo "FAIL  README.md pins $file SHA256=$hash, which tests/release/published.sha256 does not give"; exit 1; }
version=${file#dysize-} version=${version%.tar.gz}
if ! grep -qx "Commit: $commit" <<<"$(grep -A2 -x "## \[$version\] - .*" "$work/clone/NEWS.md")"; then
  echo "FAIL  NEWS.md does not record release $version as commit $commit"; exit 1
fi
(cd "$work/clone" && scripts/dist "$version" >/dev/null 2>&1)
made=$(cd "$work/clone/build/dist" && echo dysize-*.tar.gz)
got=$(cut -d' ' -f1 "$work/clone/build/dist/$made.sha256")
if [ "$made" = "$file" ] && [ "$got" = "$hash" ]; then
  echo "ok    README.md pins $file of ${commit:0:12}: SHA256=$hash"
else
  echo "FAIL  README.md pins $file SHA256=$hash; scripts/dist ${commit:0:12} makes $made SHA256=$got"; exit 1
fi
here=$(cd "$(dirname "$0")" && pwd)
if cmake -S "$here/fetch" -B "$work/fetch" -DDYSIZE_TARBALL="$work/clone/build/dist/$made" \
     -DDYSIZE_SHA256="$hash" >"$work/fetch.log" 2>&1 && cmake --build "$work/fetch" >>"$work/fetch.log" 2>&1 \
   && [ "$("$work/fetch/days")" = "$days" ]; then
  echo "ok    FetchContent with URL and URL_HASH, as the README shows: the program prints the days"
else
  tail -n 30 "$work/fetch.log"; echo "FAIL  FetchContent of $made by URL and URL_HASH"; exit 1
fi
