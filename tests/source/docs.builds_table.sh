#!/usr/bin/env bash
# The docs' lists of platforms against the table of builds: docs/platforms.md's
# first table names every build of scripts/builds.txt, and none that is not
# one; its table of Linux builds gives each its Debian architecture and
# leaves none out; firmware.md's table of boards names every firmware
# build; the README's list of platforms names the Debian architecture of every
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
# The table "Linux on each architecture": each of its presets is a build
# whose Debian architecture is its Debian column's first word, and each
# Debian architecture of the table of builds has a row there.
rows=$(awk -F'|' '/^## Linux on each architecture/ {on = 1; next} on && /^## / {exit}
                  on && /^\| `/ {p = $2; gsub(/[ `]/, "", p); split($3, d, " "); print p, d[1]}' "$src/docs/platforms.md")
wrong="" absent=""
while read -r preset arch; do
  row=$(bash -c 'source "$1/scripts/lib.sh" && awk -v b="$2" '"'"'$1 == b {print $3}'"'"' <<<"$builds"' - "$src" "$preset")
  [ "$row" = "$arch" ] || wrong+="$preset (the docs: $arch; the table: ${row:-no such build}) "
done <<<"$rows"
for arch in $(bash -c 'source "$1/scripts/lib.sh" && debian_archs' - "$src"); do
  awk -v a="$arch" '$2 == a {found = 1} END {exit !found}' <<<"$rows" || absent+="$arch "
done
check "docs/platforms.md's Linux table gives each preset its build's Debian architecture${wrong:+; not: $wrong}" \
  test -z "$wrong"
check "docs/platforms.md's Linux table has a row for each Debian architecture of the table${absent:+; not: $absent}" \
  test -z "$absent"
# docs/firmware.md's table of boards names every firmware build (a preset
# that inherits a firmware-* preset), and none other.
command -v python3 >/dev/null || { echo "skipped: python3 is not installed (scripts/deps native)"; exit 77; }
firmware=$(python3 -c 'import json, sys
presets = {p["name"]: p for p in json.load(open(sys.argv[1]))["configurePresets"]}
def parents(name):
    inherits = presets[name].get("inherits", [])
    inherits = [inherits] if isinstance(inherits, str) else inherits
    return set(inherits).union(*[parents(p) for p in inherits])
for name, p in presets.items():
    if not p.get("hidden") and any(a.startswith("firmware") for a in parents(name)):
        print(name)' "$src/CMakePresets.json" | sort)
boards=$(awk -F'|' '/^\| preset \| board/ {on = 1; next} on && !/^\|/ {exit} on && /^\| `/ {p = $2; gsub(/[ `]/, "", p); print p}' \
  "$src/docs/firmware.md" | sort)
missing=$(comm -23 <(echo "$firmware") <(echo "$boards") | tr '\n' ' ')
extra=$(comm -13 <(echo "$firmware") <(echo "$boards") | tr '\n' ' ')
check "docs/firmware.md's table of boards names every firmware build${missing:+; not: $missing}${extra:+; and names what is none: $extra}" \
  test -n "$firmware" -a -z "$missing$extra"
# The README's list: the paragraph that begins "Its target is".
list=$(awk '/^Its target is/ {on = 1} on && /^$/ {exit} on' "$src/README.md")
unnamed=""
for arch in $(bash -c 'source "$1/scripts/lib.sh" && debian_archs' - "$src"); do
  grep -qw -- "$arch" <<<"$list" || unnamed+="$arch "
done
check "the README's list of platforms names every Linux build's Debian architecture${unnamed:+; not: $unnamed}" \
  test -z "$unnamed"
exit $fail
