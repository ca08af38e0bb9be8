#!/usr/bin/env bash
# A -pg program against the profiled archive calls dysize N times from
# count_days: gprof reports exactly N calls, all from CALLER.
#   profiled.gprof.sh [--count-unchecked] PROGRAM [GPROF [CALLER]]
# --count-unchecked: 64-bit Windows, whose gprof misreads MinGW-w64's counts.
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

# (On 64-bit PowerPC's ELFv1 a function's code is its dot-name, .dysize.)
flat=$(awk '/^Flat profile/ {f=1} /Call graph/ {f=0} f && ($NF == "dysize" || $NF == ".dysize")' report.txt)
echo "flat profile: $flat"
if [ -n "$unchecked" ]; then
  [ -n "$flat" ] || { echo "FAIL: dysize is not in the flat profile"; fail=1; }
  echo "note: gprof shows $(awk '{print $4}' <<<"$flat") calls for the $calls made; the count is not checked here"
  calls='[0-9]+'
elif [ "$(awk '{print $4}' <<<"$flat")" != "$calls" ]; then
  echo "FAIL: want $calls calls of dysize"; fail=1
fi

parent=$(awk '/^\[[0-9]+\]/ && $NF ~ /^\[/ && ($(NF-1) == "dysize" || $(NF-1) == ".dysize") {print prev; exit} {prev=$0}' report.txt)
echo "call graph:   $parent"
# gprof names a caller by the program's code symbols: ppc64's ELFv1 under a
# user's -flto keeps only the functions' descriptors (count_days in .data,
# no .count_days), so there no caller can be named, and the count alone is
# checked.
code_symbols=$("${NM:-nm}" "$prog" 2>/dev/null | awk '$2 ~ /^[Tt]$/ {print $3}' || true)
if ! grep -Eqx "[._]?($caller)" <<<"$code_symbols"; then
  echo "note: $(basename "$prog") has no code symbol of $caller for gprof to name the caller by; the caller is not checked"
elif ! grep -Eq "[[:space:]]$calls/$calls[[:space:]]+\.?($caller) " <<<"$parent"; then
  echo "FAIL: want $caller as the caller of all calls"; fail=1
fi

[ $fail -eq 0 ] || { cat report.txt; exit 1; }
