#!/bin/sh
# The manual page renders as man renders it, its table through tbl first,
# without a single warning, and man shows its NAME line.
#   manpage_test.sh PAGE
set -u
page=$1
for tool in groff tbl man; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (Debian: groff-base, man-db)"; exit 77; }
done
warnings=$(groff -t -man -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then
  printf '%s\n' "$warnings"; echo "FAIL: groff -t -man -ww warns of $page"; exit 1
fi
if ! man -l "$page" 2>&1 | grep -q 'dysize - number of days'; then
  echo "FAIL: man -l $page does not show the NAME line"; exit 1
fi
echo "ok    $page renders without a warning"
