#!/usr/bin/env bash
# The fingerprint by which one build's sweep of every int stands in for
# another's (tests/support/swept_code.sh, as scripts/test's whole run takes
# it) is refused to each planted dysize whose answer is not in its own
# instructions, with the reason, where the library's own is self-contained.
# The archive's code settles it, before the program that calls it is read.
#   fingerprint.planted.sh ARCHIVE PROGRAM PLANT_ARCHIVE...
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
swept_code=$(dirname "$0")/../support/swept_code.sh
# (The library's own dysize is self-contained, so that the rule refuses
# the plants for what they are; whether its program calls it, LTO decides.)
status=0
out=$(OBJDUMP=${OBJDUMP:-objdump} "$(dirname "$0")/../support/dysize_code.sh" --self-contained "$1" 2>&1 >/dev/null) \
  || status=$?
# (Where its constants are loaded from a pool of the object's own, .LC0 on
# PA-RISC, it is not, and no other build's sweep stands in for its: so
# it is said.)
if [ "$status" -eq 3 ] && ! grep -qv 'relocation, [A-Za-z0-9_]* \.LC[0-9]*$' <<<"$out"; then
  echo "ok    the archive's dysize loads its constants from memory, so no sweep of it is shared: $out"
else
  check "the archive's dysize is self-contained (status $status${out:+: $out})" test "$status" -eq 0
fi
program=$2; shift 2
for plant in "$@"; do
  status=0
  out=$("$swept_code" "$plant" "$program" 2>&1) || status=$?
  check "$(basename "$plant"), planted, has no fingerprint: status 1 (it is $status), 'not self-contained' (it says '$out')" \
    grep -q "not self-contained: it " <<<"$out"
  [ "$status" -eq 1 ] || fail=1
done
exit $fail
