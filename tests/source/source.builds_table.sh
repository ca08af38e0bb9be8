#!/usr/bin/env bash
# The builds' records (scripts/builds.txt) and what is derived from them:
# each record is whole, and names what exists (its hidden presets, its
# toolchain file, its tiers, its roles, its set of scripts/deps); each
# release has packages for it; CMakePresets.json and the docs' tables of
# builds are what scripts/derive writes; the ABI baselines are one for each
# data model. A failure names the build and what is missing.
#   source.builds_table.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
src=$1
make_work builds-table
# shellcheck source=../../scripts/lib.sh
source "$src/scripts/lib.sh"
builds=$(build_names)

# Each line is of a field; each record has the fields that make a build.
stray=$(awk -F'\t' '$2 == "-" {print $1 ": \"" $3 "\""}' <<<"$records" | paste -sd';' -)
check "every line of scripts/builds.txt is a comment or of a field${stray:+; not: $stray}" test -z "$stray"
known="Build Title Presets Toolchain Cache Loop Debian Packages Packages-12 Packages-13 Set Board Cores Has Arch Roles Tiers"
platform_fields="Platform Title Tested Page"
unknown=$(awk -F'\t' -v k=" $known " -v p=" $platform_fields " '$2 != "-" && index($1 ~ /^@/ ? p : k, " " $2 " ") == 0 {
  print $1 ":" $2}' <<<"$records" | paste -sd' ' -)
check "every field is one that the scripts read (a build's: $known; a platform's: $platform_fields)${unknown:+; not: $unknown}" \
  test -z "$unknown"
lacking="" twice=""
for b in $builds; do
  for f in Title Presets Tiers; do [ -n "$(field "$b" "$f")" ] || lacking+="$b has no $f; "; done
done
twice=$(awk -F'\t' '$2 == "Build" && seen[$1]++ {print $1}' <<<"$records" | paste -sd' ' -)
for p in $(awk -F'\t' '$1 ~ /^@/ && $2 == "Platform" {print $1}' <<<"$records"); do
  for f in Title Tested Page; do [ -n "$(field "$p" "$f")" ] || lacking+="platform ${p#@} has no $f; "; done
done
first=$(awk -F'\t' '$2 == "Platform" || $2 == "Build" {print $2; exit}' <<<"$records")
[ "$first" = Platform ] || lacking+="the first record is a build's, of no platform; "
check "every record has a Title, Presets and Tiers (a platform's: a Title, Tested and Page), and every build a platform${lacking:+; $lacking}" \
  test -z "$lacking"
check "no two records have one name${twice:+; twice: $twice}" test -z "$twice"

# What the fields name exists.
sets=$("$src/scripts/deps" --sets | awk '{print $1}')
hidden=$(sed -n 's/^ *"name": "\([^"]*\)",$/\1/p' "$src/cmake/presets.json")
missing=""
for b in $builds; do
  for p in $(field "$b" Presets); do
    grep -qxF -- "$p" <<<"$hidden" || missing+="$b: no hidden preset $p in cmake/presets.json; "
  done
  t=$(field "$b" Toolchain)
  [ -z "$t" ] || [ -f "$src/$t" ] || missing+="$b: no toolchain file $t; "
  for t in $(field "$b" Tiers); do
    [ -f "$src/tests/$t/CMakeLists.txt" ] || missing+="$b: no such tier $t (a directory of tests/); "
  done
  for r in $(field "$b" Roles); do
    grep -rqs --include='*.cmake' --include=CMakeLists.txt -- "dysize_role($r " "$src/tests" \
      || missing+="$b: no test reads the role $r (dysize_role); "
  done
  s=$(field "$b" Set)
  [ -z "$s" ] || grep -qxF -- "$s" <<<"$sets" || missing+="$b: no set $s in scripts/deps; "
  case $(field "$b" Loop) in yes|"") ;; *) missing+="$b: Loop is yes or absent; " ;; esac
done
check "every record's presets, toolchain file, tiers, roles and set exist${missing:+; $missing}" test -z "$missing"

# Each release has packages for each build: its own, or those of another
# record of its toolchain file or Debian architecture, in a set;
# "-" says that the release has none.
unpackaged=""
for release in 12 13; do
  for b in $builds; do
    if ! by=$(packaged_by "$b" "$release"); then
      unpackaged+="$b: nothing to install on Debian $release (Packages, or Packages-$release); "
    elif [ -z "$(field "$by" Set)" ]; then
      unpackaged+="$by: Packages, but no Set; "
    fi
  done
done
check "every build has what scripts/deps installs for it on Debian 12 and 13${unpackaged:+; $unpackaged}" \
  test -z "$unpackaged"

# What is derived from the records is what scripts/derive writes.
for f in CMakePresets.json docs/platforms.md docs/firmware.md; do
  if "$src/scripts/derive" --print "$f" >"$work/derived" 2>"$work/derive.err"; then
    check "$f is what scripts/derive writes from the records (run scripts/derive)" cmp -s "$work/derived" "$src/$f"
  else
    check "scripts/derive writes $f: $(cat "$work/derive.err")" false
  fi
done

# (Named by tests/support/data_model.sh: a model is ILP32, LP64, ... .)
models=$(cd "$src/abi" && find . -maxdepth 1 -name '*.abi' | sed 's|^\./||; s|\.abi$||' | sort)
others=$(grep -Evx 'ILP32|LP64|LLP64|ILP64|IP16|I[0-9]+L[0-9]+P[0-9]+' <<<"$models" | tr '\n' ' ' || true)
check "abi/ holds a baseline for each data model, named after it (${models//$'\n'/, })${others:+; not a model: $others}" \
  test -z "$others"

# ... and each tier of a record is one that its build can set up
# (source.builds_table/tiers.cmake reads its toolchain file as the configure
# step would).
command -v cmake >/dev/null || { echo "skipped: cmake is not installed"; exit 77; }
cannot="" unread=""
for b in $builds; do
  toolchain=$(field "$b" Toolchain)
  [ -z "$toolchain" ] || [ -f "$src/$toolchain" ] || continue
  # (A toolchain file may stop where its tools are missing: that build is
  # not checked here, and the line says so.)
  if ! can=$(timeout 60 cmake -DSOURCE="$src" -DTOOLCHAIN="${toolchain:+$src/$toolchain}" \
               -P "$(dirname "$0")/source.builds_table/tiers.cmake" 2>"$work/tiers.err"); then
    unread+="$b "; sed -n '/CMake Error/,/^$/p' "$work/tiers.err" | sed -n 2p; continue
  fi
  for t in $(field "$b" Tiers); do
    # (A tier that is no directory of tests/ is named above.)
    [ ! -f "$src/tests/$t/CMakeLists.txt" ] || grep -qx -- "$t" <<<"$can" \
      || cannot+="$b:$t (it can set up $(paste -sd' ' - <<<"$can")) "
  done
done
[ -z "$unread" ] || echo "skip  the tiers of $unread: their toolchain files need what this machine lacks (above)"
check "every tier of a record is one that its build can set up${cannot:+; not: $cannot}" test -z "$cannot"
exit $fail
