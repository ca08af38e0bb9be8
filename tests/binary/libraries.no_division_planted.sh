#!/usr/bin/env bash
# libraries.no_division sees a division where there is one: each library
# built with this build's compiler and flags from a dysize that divides
# (tests/unit/dividing_dysize.c, whose divisors the compiler cannot know)
# is reported dividing, by the instruction or the run-time routine that
# the target divides with.
#   libraries.no_division_planted.sh LIBRARY...
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
fail=0
for lib in "$@"; do
  status=0
  out=$("$(dirname "$0")/libraries.no_division.sh" "$lib") || status=$?
  if [ "$status" -eq 1 ] && grep -q '^FAIL  .*: dysize divides:$' <<<"$out"; then
    echo "ok    $(basename "$lib"), a dysize that divides, is caught:"
    sed -n '2,$s/^/        /p' <<<"$out"
  else
    echo "FAIL  $(basename "$lib") divides, but the check says (exit status $status):"; echo "$out"; fail=1
  fi
done
exit $fail
