#!/usr/bin/env bash
# A dysize that divides faults on a core without a divide instruction: the
# fixture's archive holds a division (libraries.no_division.sh says so), and the board
# program linked with it ends in the start file's fault handler, exit
# status 3, under qemu-system.
#   firmware.division_faults.sh ARCHIVE EMULATOR... PROGRAM
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
archive=$1; shift
if out=$("$(dirname "$0")/../binary/libraries.no_division.sh" "$archive"); then
  echo "FAIL  the fixture does not divide, so it shows nothing:"; echo "$out"; exit 1
fi
echo "$out"
status=0
out=$(timeout 60 "$@" 2>&1) || status=$?
echo "$out"
if [ "$status" -eq 3 ] && grep -q '^fault: ' <<<"$out"; then
  echo "ok    the dividing dysize faults on the board"
else
  echo "FAIL  the dividing dysize did not fault on the board (exit status $status)"; exit 1
fi
