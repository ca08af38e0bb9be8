#!/usr/bin/env bash
# End to end with the system profiler: a program built with -pg against the
# profiled archive calls dysize N times from count_days; gprof must report
# exactly N calls of dysize, all from count_days.
#   profiled.gprof.sh [--count-unchecked] PROGRAM [GPROF [CALLER]]
# GPROF: the target's gprof (default gprof); CALLER: an extended regular
# expression for the caller's name (default count_days). The program runs
# through $DYSIZE_EMULATOR. With --count-unchecked (64-bit Windows, whose
# gprof reads counts that MinGW-w64's profiler did not write), the count
# that gprof shows is printed and not checked: only that dysize is in the
# profile, called from CALLER.
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
unchecked=""
if [ "${1:-}" = --count-unchecked ]; then unchecked=yes; shift; fi
prog=$1 gprof=${2:-gprof} caller=${3:-count_days}
calls=4000  # ten 400-year cycles from 1601: 1460970 days

if ! command -v "$gprof" >/dev/null; then
  echo "SKIPPED: $gprof is not installed (Debian: binutils, or binutils-<triplet>)"
  exit 77
fi

make_work
cd "$work"
out=$("${emulator[@]}" "$prog" "$calls" | tr -d '\r')  # (Windows ends its lines in CR LF)
[ "$out" = 1460970 ] || { echo "FAIL: the program printed $out, want 1460970 days"; exit 1; }
[ -s gmon.out ] || { echo "FAIL: the program wrote no gmon.out"; exit 1; }
"$gprof" -b "$prog" gmon.out >report.txt

# Flat profile: "... calls ... dysize"; the calls column is the 4th field.
flat=$(awk '/^Flat profile/ {f=1} /Call graph/ {f=0} f && $NF == "dysize"' report.txt)
echo "flat profile: $flat"
if [ -n "$unchecked" ]; then
  [ -n "$flat" ] || { echo "FAIL: dysize is not in the flat profile"; fail=1; }
  echo "note: gprof shows $(awk '{print $4}' <<<"$flat") calls for the $calls made; the count is not checked here"
  calls='[0-9]+'
elif [ "$(awk '{print $4}' <<<"$flat")" != "$calls" ]; then
  echo "FAIL: want $calls calls of dysize"; fail=1
fi

# Call graph: the line above dysize's own entry names its caller, "N/N count_days".
parent=$(awk '/^\[[0-9]+\]/ && $NF ~ /^\[/ && $(NF-1) == "dysize" {print prev; exit} {prev=$0}' report.txt)
echo "call graph:   $parent"
grep -Eq "[[:space:]]$calls/$calls[[:space:]]+($caller) " <<<"$parent" \
  || { echo "FAIL: want $caller as the caller of all calls"; fail=1; }

[ $fail -eq 0 ] || { cat report.txt; exit 1; }
