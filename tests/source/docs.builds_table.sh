#!/usr/bin/env bash
# The docs' lists of platforms that are written by hand, against the
# builds' records (scripts/derive writes the others): docs/platforms.md's
# table of Linux builds gives each its Debian architecture and leaves no
# architecture out; the README's list of platforms names the Debian
# architecture of every Linux build. A failure names the build.
#   docs.builds_table.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
src=$1
# shellcheck source=../../scripts/lib.sh
source "$src/scripts/lib.sh"
# The table "Linux on each architecture": each of its presets is a build
# whose Debian architecture is its Debian column's first word, and each
# Debian architecture of the table of builds has a row there.
rows=$(awk -F'|' '/^## Linux on each architecture/ {on = 1; next} on && /^## / {exit}
                  on && /^\| `/ {p = $2; gsub(/[ `]/, "", p); split($3, d, " "); print p, d[1]}' "$src/docs/platforms.md")
wrong="" absent=""
while read -r preset arch; do
  row=$(field "$preset" Debian)
  [ "$row" = "$arch" ] || wrong+="$preset (the docs: $arch; the table: ${row:-no such build}) "
done <<<"$rows"
for arch in $(debian_archs); do
  awk -v a="$arch" '$2 == a {found = 1} END {exit !found}' <<<"$rows" || absent+="$arch "
done
check "docs/platforms.md's Linux table gives each preset its build's Debian architecture${wrong:+; not: $wrong}" \
  test -z "$wrong"
check "docs/platforms.md's Linux table has a row for each Debian architecture of the table${absent:+; not: $absent}" \
  test -z "$absent"
# The README's list: the paragraph that begins "Its target is".
list=$(awk '/^Its target is/ {on = 1} on && /^$/ {exit} on' "$src/README.md")
unnamed=""
for arch in $(debian_archs); do
  grep -qw -- "$arch" <<<"$list" || unnamed+="$arch "
done
check "the README's list of platforms names every Linux build's Debian architecture${unnamed:+; not: $unnamed}" \
  test -z "$unnamed"
exit $fail
