#!/bin/sh
# A compilation that must be refused, for the reason given: the compiler
# exits with an error, and its message names the reason.
#   header.own_declaration_before.sh REASON COMPILER [ARGS...]
set -u
LC_ALL=C; export LC_ALL  # tools' output is read in the C locale
reason=$1; shift
if out=$("$@" 2>&1); then
  echo "FAIL: compiled, but should be refused ($reason)"; exit 1
fi
if ! printf '%s\n' "$out" | grep -qi -- "$reason"; then
  printf '%s\n' "$out"; echo "FAIL: refused, but not for '$reason'"; exit 1
fi
echo "ok    refused: $(printf '%s\n' "$out" | grep -i -m1 -- "$reason")"
