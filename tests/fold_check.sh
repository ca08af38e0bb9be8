#!/bin/sh
# The header lets the compiler fold calls with the same year: compiled with
# optimization, `dysize(year) + dysize(year)` calls dysize once.
#   fold_check.sh SOURCE COMPILER [ARGS...]
set -eu
LC_ALL=C; export LC_ALL  # tools' output is read in the C locale
source=$1; shift
object=${source%.*}.o
"$@" -O2 -c -o "$object" "$source"
calls=$(readelf -rW "$object" | grep -cw dysize || true)
if [ "$calls" != 1 ]; then
  echo "FAIL: dysize(year) + dysize(year) makes $calls calls of dysize, not 1"
  exit 1
fi
echo "ok    dysize(year) + dysize(year) makes one call"
