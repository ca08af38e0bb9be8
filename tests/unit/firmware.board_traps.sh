#!/usr/bin/env bash
# An exception on the board ends its run, with status 3 and its cause: the
# board program against a dysize that traps (trapping_dysize.c), through
# the emulator.
#   firmware.board_traps.sh EMULATOR... PROGRAM
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
status=0
out=$(timeout 60 "$@" 2>&1) || status=$?
out=${out//$'\r'/}
if [ "$status" -eq 3 ] && grep -q '^fault: ' <<<"$out"; then
  echo "ok    the trap ends the board's run with status 3: $(grep -m1 '^fault: ' <<<"$out")"
else
  echo "$out"; echo "FAIL  the board's run ended with status $status (not 3), or printed no \"fault: \" line"; exit 1
fi
