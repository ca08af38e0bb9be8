#!/usr/bin/env bash
# A board that goes wrong fails its test: the board program against a
# dysize wrong for 1000 (wrong_dysize.c) names that year and ends with
# status 1 through the emulator, and board_check.sh, which firmware.board
# runs, fails on it.
#   firmware.board_fails.sh SWEEP_YEARS EMULATOR... PROGRAM
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
want=$1; shift
fail=0
status=0
out=$(timeout 120 "$@" 2>&1) || status=$?
out=${out//$'\r'/}
wrong='FAIL  dysize(1000) = 366, expected 365'
if [ "$status" -eq 1 ] && grep -qxF "$wrong" <<<"$out"; then
  echo "ok    the wrong year is named, and the board's run ends with status 1"
else
  echo "$out"; echo "FAIL  the board's run ended with status $status (not 1), or did not print \"$wrong\""; fail=1
fi
status=0
out=$(timeout 120 "$(dirname "$0")/../support/firmware/board_check.sh" "$want" "$@" 2>&1) || status=$?
if [ "$status" -eq 1 ] && grep -q '^FAIL  the board printed wrong years$' <<<"$out"; then
  echo "ok    board_check.sh fails on it"
else
  echo "$out"; echo "FAIL  board_check.sh passes a board that prints a wrong year (status $status)"; fail=1
fi
exit $fail
