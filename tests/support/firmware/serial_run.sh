#!/usr/bin/env bash
# Runs a board program that cannot end its emulator (qemu-system-avr) and
# ends with the status of its last line, "exit N", or fails, saying why.
#   serial_run.sh LIMIT EMULATOR... PROGRAM
set -euo pipefail
limit=$1; shift
out=$(mktemp)
"$@" </dev/null >"$out" 2>&1 &
emulator=$!
trap 'kill "$emulator" 2>/dev/null || true; wait "$emulator" 2>/dev/null || true; rm -f "$out"' EXIT
start=$SECONDS status=""
while [ -z "$status" ]; do
  status=$(sed -n 's/^exit \([0-9][0-9]*\)\r\{0,1\}$/\1/p' "$out")
  [ -n "$status" ] && break
  if ! kill -0 "$emulator" 2>/dev/null; then
    # (Its own words, if it gave any: a program of another MCU, say.)
    ended=0; wait "$emulator" || ended=$?
    said=$({ grep "^$(basename "$1"): " "$out" || true; } | sed "s/^$(basename "$1"): //" | paste -sd';' - | sed 's/;/; /g')
    awk 1 "$out"
    echo "FAIL  the emulator ended (exit status $ended) before the program's last line, \"exit N\"${said:+: $said}"
    exit 125
  elif [ $((SECONDS - start)) -ge "$limit" ]; then
    awk 1 "$out"; echo "FAIL  no \"exit N\" from the board in $limit s: it hangs, or prints nothing"; exit 124
  fi
  sleep 0.1
done
sed '/^exit [0-9][0-9]*\r\{0,1\}$/d' "$out"
exit "$status"
