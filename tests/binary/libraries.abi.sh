#!/bin/sh
# abidiff finds no change between the baseline and the library as built;
# the machine, which each libabigail names its own way, is libraries.elf's.
#   libraries.abi.sh BASELINE LIBRARY [DEBUG_POSTFIX]
set -u
LC_ALL=C; export LC_ALL  # tools' output is read in the C locale
baseline=$1 library=$2 postfix=${3:-}
command -v abidiff >/dev/null || { echo "skipped: abidiff is not installed (Debian: abigail-tools)"; exit 77; }
if [ -n "$postfix" ]; then
  echo "skipped: a Debug build's library, libdysize$postfix.so.1, is named apart; the baseline is of libdysize.so.1"
  exit 77
fi
[ -f "$baseline" ] || { echo "FAIL: no ABI baseline $baseline (scripts/abi-baseline makes one)"; exit 1; }
if out=$(abidiff --no-show-locs --no-architecture "$baseline" "$library" 2>&1); then
  echo "ok    $(basename "$library") has the ABI of $(basename "$baseline")"
else
  status=$?
  printf '%s\n' "$out"
  echo "FAIL: abidiff $(basename "$baseline") $(basename "$library"): exit status $status"
  exit 1
fi
