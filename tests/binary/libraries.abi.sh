#!/bin/sh
# The shared library's ABI is the baseline's: abidiff (libabigail) finds no
# change at all between abi/TARGET.abi and the library as built, not in the
# exported functions, their parameter and result types, their symbol
# versions, nor the SONAME. The machine is libraries.elf's to check: each
# libabigail names it in a way of its own (Debian 12's cannot name RISC-V,
# 13's can), so the baseline's name for it is not compared. A deliberate
# change takes a new baseline:
# scripts/abi-baseline (docs/releasing.md).
#   libraries.abi.sh BASELINE LIBRARY [DEBUG_POSTFIX]
# DEBUG_POSTFIX: the suffix of a Debug build's library names, whose SONAME
# is not the baseline's (libdysized.so.1); empty in other builds.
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
