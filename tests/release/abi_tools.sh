#!/usr/bin/env bash
# The release's ABI steps (docs/releasing.md), in a clone: abi-compare
# against the last release finds no change, and abi-baseline remakes each
# baseline with the committed ABI (abidiff: formats differ by version).
#   abi_tools.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
src=$(cd "$1" && pwd)
git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1 \
  || { echo "skipped: the releases' tarballs are made from a git checkout, and this is none"; exit 77; }
command -v abidiff >/dev/null || { echo "skipped: abidiff is not installed (scripts/deps abi)"; exit 77; }
last=$("$src/scripts/dist" --releases | awk 'NR == 1 {print $1}')
[ -n "$last" ] || { echo "skipped: NEWS.md records no release"; exit 77; }
make_work dysize-abi-tools
git clone -q "$src" "$work/clone"
git -C "$work/clone" checkout -q "$(git -C "$src" rev-parse HEAD)"
cd "$work/clone"

if timeout 1200 scripts/abi-compare "$last" >"$work/compare.log" 2>&1; then
  sed -n 's/^ok    /ok    scripts\/abi-compare '"$last"': /p' "$work/compare.log"
else
  cat "$work/compare.log"; echo "FAIL  scripts/abi-compare $last"; fail=1
fi
if timeout 1200 scripts/abi-baseline >"$work/baseline.log" 2>&1; then
  # (Those that it made: a release with no compiler for a target says so.)
  sed -n '/^note  /p' "$work/baseline.log"
  for made in $(sed -n 's/^\(abi\/[^:]*\.abi\): from .*/\1/p' "$work/baseline.log"); do
    git show "HEAD:$made" >"$work/committed.abi"
    check "scripts/abi-baseline: $made has the ABI of the committed one" \
      abidiff --no-show-locs --no-architecture "$work/committed.abi" "$made"
  done
else
  cat "$work/baseline.log"; echo "FAIL  scripts/abi-baseline"; fail=1
fi
exit $fail
