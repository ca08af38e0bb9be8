#!/usr/bin/env bash
# The docs' lists of platforms against the table of builds: docs/platforms.md's
# first table names every build of scripts/builds.txt, and none that is not
# one; the README's list of platforms names the Debian architecture of every
# Linux build. A failure names the build.
#   docs.builds_table.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
src=$1
builds=$(bash -c 'source "$1/scripts/lib.sh" && build_names' - "$src" | sort)
# The first table's builds column, a name a line.
named=$(awk -F'|' '/^\| platform \| builds \|/ {on = 1; next} on && !/^\|/ {exit} on && NR > 1 {print $3}' \
  "$src/docs/platforms.md" | grep -o '`[^`]*`' | tr -d '`' | sort -u)
missing=$(comm -23 <(echo "$builds") <(echo "$named") | tr '\n' ' ')
extra=$(comm -13 <(echo "$builds") <(echo "$named") | tr '\n' ' ')
check "docs/platforms.md's table names every build${missing:+; not: $missing}" test -z "$missing"
check "docs/platforms.md's table names no build that the table lacks${extra:+: $extra}" test -z "$extra"
# The README's list: the paragraph that begins "Its target is".
list=$(awk '/^Its target is/ {on = 1} on && /^$/ {exit} on' "$src/README.md")
unnamed=""
for arch in $(bash -c 'source "$1/scripts/lib.sh" && debian_archs' - "$src"); do
  grep -qw -- "$arch" <<<"$list" || unnamed+="$arch "
done
check "the README's list of platforms names every Linux build's Debian architecture${unnamed:+; not: $unnamed}" \
  test -z "$unnamed"
exit $fail
