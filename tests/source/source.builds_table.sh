#!/usr/bin/env bash
# scripts/builds.txt and what must agree with it: the presets, the loop's
# presets, the tiers; and the ABI baselines, one for each data model; a
# failure names what is on one side alone.
#   source.builds_table.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
src=$1
command -v python3 >/dev/null || { echo "skipped: python3 is not installed (scripts/deps native)"; exit 77; }
make_work builds-table
builds=$(bash -c 'source "$1/scripts/lib.sh" && build_names' - "$src" | sort)
loop_rows=$(bash -c 'source "$1/scripts/lib.sh" && build_names loop' - "$src" | sort)
presets() {
  python3 -c 'import json, sys
for p in json.load(open(sys.argv[1])).get(sys.argv[2], []):
    if not p.get("hidden"):
        print(p["name"])' "$src/CMakePresets.json" "$1" | sort
}
same() {
  local only_left only_right
  only_left=$(comm -23 <(echo "$3") <(echo "$5") | tr '\n' ' ')
  only_right=$(comm -13 <(echo "$3") <(echo "$5") | tr '\n' ' ')
  check "$1: ${2} and ${4} name the same builds${only_left:+; only in $2: $only_left}${only_right:+; only in $4: $only_right}" \
    test -z "$only_left$only_right"
}
same "configure presets" "the table" "$builds" "CMakePresets.json" "$(presets configurePresets)"
# (Named by tests/support/data_model.sh: a model is ILP32, LP64, ... .)
models=$(cd "$src/abi" && find . -maxdepth 1 -name '*.abi' | sed 's|^\./||; s|\.abi$||' | sort)
others=$(grep -Evx 'ILP32|LP64|LLP64|ILP64|IP16|I[0-9]+L[0-9]+P[0-9]+' <<<"$models" | tr '\n' ' ' || true)
check "abi/ holds a baseline for each data model, named after it (${models//$'\n'/, })${others:+; not a model: $others}" \
  test -z "$others"
for kind in buildPresets testPresets workflowPresets; do
  same "$kind" "the table's loop rows" "$loop_rows" "CMakePresets.json" "$(presets "$kind")"
done
unknown=""
for b in $builds; do
  for t in $(bash -c 'source "$1/scripts/lib.sh" && tiers "$2"' - "$src" "$b" | tr -d '^()$' | tr '|' ' '); do
    [ -f "$src/tests/$t/CMakeLists.txt" ] || unknown+="$b:$t "
  done
done
check "every tier of the table is a directory of tests/${unknown:+; not: $unknown}" test -z "$unknown"
# ... and one that the row's build can set up (source.builds_table/tiers.cmake
# reads its preset's toolchain file as the configure step would).
command -v cmake >/dev/null || { echo "skipped: cmake is not installed"; exit 77; }
toolchains=$(python3 -c 'import json, sys
presets = {p["name"]: p for p in json.load(open(sys.argv[1] + "/CMakePresets.json"))["configurePresets"]}
def toolchain(name):
    p = presets[name]
    if "toolchainFile" in p:
        return p["toolchainFile"].replace("${sourceDir}", sys.argv[1])
    inherits = p.get("inherits", [])
    for parent in [inherits] if isinstance(inherits, str) else inherits:
        found = toolchain(parent)
        if found:
            return found
    return ""
for name in sys.argv[2:]:
    # (A row without a preset: the check of the presets above names it.)
    print(name, (toolchain(name) or "-") if name in presets else "?")' "$src" $builds)
cannot="" unread=""
while read -r b toolchain; do
  [ "$toolchain" != "?" ] || { echo "skip  the tiers of $b: the row has no configure preset (above)"; continue; }
  [ "$toolchain" != - ] || toolchain=""
  # (A toolchain file may stop where its tools are missing: that row is
  # not checked here, and the line says so.)
  if ! can=$(timeout 60 cmake -DSOURCE="$src" -DTOOLCHAIN="$toolchain" \
               -P "$(dirname "$0")/source.builds_table/tiers.cmake" 2>"$work/tiers.err"); then
    unread+="$b "; sed -n '/CMake Error/,/^$/p' "$work/tiers.err" | sed -n 2p; continue
  fi
  for t in $(bash -c 'source "$1/scripts/lib.sh" && tiers "$2"' - "$src" "$b" | tr -d '^()$' | tr '|' ' '); do
    grep -qx -- "$t" <<<"$can" || cannot+="$b:$t (it can set up $(paste -sd' ' - <<<"$can")) "
  done
done <<<"$toolchains"
[ -z "$unread" ] || echo "skip  the tiers of $unread: their toolchain files need what this machine lacks (above)"
check "every tier of a row is one that its build can set up${cannot:+; not: $cannot}" test -z "$cannot"
exit $fail
