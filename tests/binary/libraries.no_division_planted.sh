#!/usr/bin/env bash
# libraries.no_division sees a division where there is one: each library
# built with this build's compiler and flags from a dysize that divides
# (tests/unit/dividing_dysize.c, whose divisors the compiler cannot know)
# is reported dividing, by the instruction or the run-time routine that
# the target divides with; and each built from one that divides by a loop
# of its own (tests/unit/looping_dysize.c) is reported not straight-line.
#   libraries.no_division_planted.sh --divides LIBRARY... --loops LIBRARY...
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
fail=0 says="" reported=""
for lib in "$@"; do
  case $lib in
    --divides) says="a dysize that divides" reported='dysize divides:'; continue ;;
    --loops) says="a dysize that divides by a loop" reported='dysize is not straight-line code:'; continue ;;
  esac
  status=0
  out=$("$(dirname "$0")/libraries.no_division.sh" "$lib") || status=$?
  if [ "$status" -eq 1 ] && grep -q "^FAIL  .*: $reported\$" <<<"$out"; then
    echo "ok    $(basename "$lib"), $says, is caught:"
    sed -n '2,$s/^/        /p' <<<"$out"
  else
    echo "FAIL  $(basename "$lib") is $says, but the check says (exit status $status), not '$reported':"
    echo "$out"; fail=1
  fi
done
exit $fail
