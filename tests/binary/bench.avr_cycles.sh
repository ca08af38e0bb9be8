#!/usr/bin/env bash
# The AVR benchmark runs under simavr and reports its three counts; its
# lines, without simavr's colours, are printed (bench/run shows them too).
#   bench.avr_cycles.sh SIMAVR MCU PROGRAM
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
status=0
out=$(timeout 60 "$1" -m "$2" -f 16000000 "$3" 2>&1) || status=$?
# (simavr writes a line of the USART at a time, in colour, ending it with a dot.)
lines=$(sed 's/\x1b\[[0-9;]*m//g; s/\.$//' <<<"$out" | grep -E '^(floor|dysize|textbook|exit)' || true)
echo "$lines"
check "simavr ran the benchmark to its end (status $status)" grep -qx 'exit 0' <<<"$lines"
for name in dysize textbook; do
  check "it counts $name's cycles per call" grep -Eqx "$name: [0-9]+\.[0-9] cycles per call" <<<"$lines"
done
exit $fail
