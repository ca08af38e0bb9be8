#!/usr/bin/env bash
# The example program: each year with its day count on stdout, and each
# argument that is not a 32-bit whole number named on stderr, never printed.
set -euo pipefail
prog=$1
fail=0

# check ARGS... -- EXPECTED_STATUS EXPECTED_STDOUT STDERR_PATTERN
check() {
  local args=() status out err
  while [ "$1" != "--" ]; do args+=("$1"); shift; done
  shift
  status=0
  out=$("$prog" "${args[@]}" 2>/tmp/yeardays_err.$$) || status=$?
  err=$(cat /tmp/yeardays_err.$$)
  if [ "$status" != "$1" ] || [ "$out" != "$2" ] || ! grep -qE -- "$3" <<<"$err$([ -z "$3" ] && echo)"; then
    printf 'FAIL: yeardays %s\n  status %s (want %s)\n  stdout %q (want %q)\n  stderr %q (want /%s/)\n' \
      "${args[*]}" "$status" "$1" "$out" "$2" "$err" "$3"
    fail=1
  fi
}
trap 'rm -f /tmp/yeardays_err.$$' EXIT

nl=$'\n'
check 1900 2000 2023 2024 -- 0 "1900 365${nl}2000 366${nl}2023 365${nl}2024 366" '^$'
check 0 -1 -4 -100 -400 -- 0 "0 366${nl}-1 365${nl}-4 366${nl}-100 365${nl}-400 366" '^$'
check -2147483648 2147483647 +8 -- 0 "-2147483648 366${nl}2147483647 365${nl}8 366" '^$'
check 2147483648 -- 1 "" "'2147483648' is not a year"
check -2147483649 -- 1 "" "'-2147483649' is not a year"
check 99999999999999999999 -- 1 "" "'99999999999999999999' is not a year"
check 2024 abc 12x '' ' 7' 1.5 - -- 1 "2024 366" "'abc' is not a year"
check 12x -- 1 "" "'12x' is not a year"
check '' -- 1 "" "'' is not a year"
check ' 7' -- 1 "" "' 7' is not a year"
check 1.5 -- 1 "" "'1.5' is not a year"
check - -- 1 "" "'-' is not a year"
check -- 2 "" "usage: yeardays YEAR"

exit $fail
