#!/usr/bin/env bash
# End to end with the system profiler: a program built with -pg against the
# profiled archive calls dysize N times from count_days; gprof must report
# exactly N calls of dysize, all from count_days.
#   gprof_test.sh PROGRAM [GPROF [CALLER]]
# GPROF: the target's gprof (default gprof); CALLER: an extended regular
# expression for the caller's name (default count_days). The program runs
# through $DYSIZE_EMULATOR.
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
prog=$1 gprof=${2:-gprof} caller=${3:-count_days}
# shellcheck disable=SC2206  # the emulator's command line, split at spaces
emulator=(${DYSIZE_EMULATOR:-})
calls=4000  # ten 400-year cycles from 1601: 1460970 days

if ! command -v "$gprof" >/dev/null; then
  echo "SKIPPED: $gprof is not installed (Debian: binutils, or binutils-<triplet>)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
out=$("${emulator[@]}" "$prog" "$calls")
[ "$out" = 1460970 ] || { echo "FAIL: the program printed $out, want 1460970 days"; exit 1; }
[ -s gmon.out ] || { echo "FAIL: the program wrote no gmon.out"; exit 1; }
"$gprof" -b "$prog" gmon.out >report.txt

fail=0
# Flat profile: "... calls ... dysize"; the calls column is the 4th field.
flat=$(awk '/^Flat profile/ {f=1} /Call graph/ {f=0} f && $NF == "dysize"' report.txt)
echo "flat profile: $flat"
[ "$(awk '{print $4}' <<<"$flat")" = "$calls" ] || { echo "FAIL: want $calls calls of dysize"; fail=1; }

# Call graph: the line above dysize's own entry names its caller, "N/N count_days".
parent=$(awk '/^\[[0-9]+\]/ && $NF ~ /^\[/ && $(NF-1) == "dysize" {print prev; exit} {prev=$0}' report.txt)
echo "call graph:   $parent"
grep -Eq "[[:space:]]$calls/$calls[[:space:]]+($caller) " <<<"$parent" \
  || { echo "FAIL: want $caller as the caller of all $calls calls"; fail=1; }

[ $fail -eq 0 ] || { cat report.txt; exit 1; }
