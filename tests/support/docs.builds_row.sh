#!/usr/bin/env bash
# What docs/platforms.md's table of Linux builds says this build runs, it
# runs: each test that its row names is one of the build's, and not one
# that the build leaves out (as read from its CTestTestfile.cmake files).
#   docs.builds_row.sh PLATFORMS_MD TESTS_BINARY_DIR NAME
set -euo pipefail
source "$(dirname "$0")/lib.sh"
doc=$1 dir=$2 name=$3
row=$(awk -F'|' -v b="$name" '/^## Linux on each architecture/ {on = 1; next} on && /^## / {exit}
                              on {p = $2; gsub(/[ `]/, "", p); if (p == b) print}' "$doc")
if [ -z "$row" ]; then
  echo "skipped: docs/platforms.md's table of Linux builds has no row for build $name"; exit 77
fi
named=$(grep -o '`[a-z][a-z0-9_]*\.[a-z][a-z0-9_.]*`' <<<"$row" | tr -d '`' | grep -Ev '\.(sh|so|md|cmake|txt)(\.|$)' \
  | sort -u || true)
tests=$(find "$dir" -name CTestTestfile.cmake -exec cat {} + | sed -n 's/^add_test(\[=\[\([^]]*\)\]=\] \(.*\)$/\1 \2/p')
for t in $named; do
  line=$(awk -v t="$t" '$1 == t' <<<"$tests")
  if [ -z "$line" ]; then
    check "docs/platforms.md's row of $name names $t, a test of the build's (it has none of that name)" false
  elif grep -q 'left out: ' <<<"$line"; then
    check "docs/platforms.md's row of $name names $t, which the build runs (it leaves it out)" false
  else
    check "docs/platforms.md's row of $name names $t, which the build runs" true
  fi
done
[ -n "$named" ] || echo "ok    docs/platforms.md's row of $name names no test"
exit $fail
