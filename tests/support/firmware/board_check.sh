#!/usr/bin/env bash
# Runs board_test.c's program and passes only on all of its signs: the
# status 0, no line of a wrong year, "ok    every year checked", and a
# sweep of as many years as it should have (a loop that ends early shows).
#   board_check.sh SWEEP_YEARS EMULATOR... PROGRAM
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
want=$1; shift
status=0
out=$("$@" 2>&1) || status=$?
out=${out//$'\r'/}
echo "$out"
fail=0
problem() { echo "FAIL  $1"; fail=1; }
[ "$status" -eq 0 ] || problem "the board program ended with status $status, not 0"
if grep -q '^FAIL' <<<"$out"; then problem "the board printed wrong years"; fi
grep -qx 'ok    every year checked' <<<"$out" || problem "no \"ok    every year checked\" from the board"
swept=$(sed -n 's/^years in the sweep: \([0-9]*\),.*/\1/p' <<<"$out")
[ "$swept" = "$want" ] || problem "the sweep checked ${swept:-no} years, not $want"
[ "$fail" -eq 0 ] || exit 1
