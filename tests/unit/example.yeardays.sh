#!/usr/bin/env bash
# The example program: each year with its day count, from the command line
# or stdin; what is not a 32-bit whole number named on stderr; a Unix
# tool's options. Run through $DYSIZE_EMULATOR; a Windows program's CR LF
# line ends are taken as line ends.
set -euo pipefail
# shellcheck disable=SC2206  # the emulator's command line, split at spaces
prog=(${DYSIZE_EMULATOR:-} "$1")
fail=0
err=$(mktemp)
trap 'rm -f "$err"' EXIT
windows=${DYSIZE_WINDOWS:-}
text() {
  [ -n "$windows" ] || return 0
  [ $# -eq 0 ] || printf -v "$1" '%s' "${!1//$'\r'/}"
  sed -i 's/\r$//' "$err"
}

# [input=TEXT] [output=FILE] check ARGS... :: STATUS STDOUT STDERR_PATTERN
check() {
  local args=() status out
  while [ "$1" != "::" ]; do args+=("$1"); shift; done
  shift
  status=0
  if [ -n "${output:-}" ]; then
    out=""
    printf '%s' "${input:-}" | "${prog[@]}" "${args[@]}" >"$output" 2>"$err" || status=$?
  else
    out=$(printf '%s' "${input:-}" | "${prog[@]}" "${args[@]}" 2>"$err") || status=$?
  fi
  text out
  if [ "$status" != "$1" ] || [ "$out" != "$2" ] || ! grep -qE -- "$3" <<<"$(cat "$err")$([ -z "$3" ] && echo)"; then
    printf 'FAIL: yeardays %s <<< %q\n  status %s (want %s)\n  stdout %q (want %q)\n  stderr %q (want /%s/)\n' \
      "${args[*]}" "${input:-}" "$status" "$1" "$out" "$2" "$(cat "$err")" "$3"
    fail=1
  fi
}

nl=$'\n'
check 1900 2000 2023 2024 :: 0 "1900 365${nl}2000 366${nl}2023 365${nl}2024 366" '^$'
check 0 -1 -4 -100 -400 :: 0 "0 366${nl}-1 365${nl}-4 366${nl}-100 365${nl}-400 366" '^$'
check -2147483648 2147483647 +8 :: 0 "-2147483648 366${nl}2147483647 365${nl}8 366" '^$'
check 2147483648 :: 1 "" "'2147483648' is not a year"
check -2147483649 :: 1 "" "'-2147483649' is not a year"
check 99999999999999999999 :: 1 "" "'99999999999999999999' is not a year"
check 2024 abc 12x '' ' 7' 1.5 - :: 1 "2024 366" "'abc' is not a year"
check 12x :: 1 "" "'12x' is not a year"
check '' :: 1 "" "'' is not a year"
check ' 7' :: 1 "" "' 7' is not a year"
check 1.5 :: 1 "" "'1.5' is not a year"
check - :: 1 "" "'-' is not a year"

check -h :: 0 "$("${prog[@]}" --help | tr -d '\r')" '^$'   # the same as --help
check --help :: 0 "usage: yeardays [YEAR...]${nl}Prints each YEAR with its number of days in the proleptic Gregorian${nl}calendar; with no YEAR, reads the years from standard input, one a line." '^$'
check -- -5 :: 0 "-5 365" '^$'
check -- -h :: 1 "" "'-h' is not a year"
check 2024 -h :: 1 "2024 366" "'-h' is not a year"
check -x :: 2 "" "unknown option '-x'"
check --year=4 :: 2 "" "^usage: yeardays"

input="$(seq 1896 1904)$nl" check :: 0 \
  "1896 366${nl}1897 365${nl}1898 365${nl}1899 365${nl}1900 365${nl}1901 365${nl}1902 365${nl}1903 365${nl}1904 366" '^$'
input="2000${nl}-4" check :: 0 "2000 366${nl}-4 366" '^$'          # no newline at the end
input="2000$nl" check -- :: 0 "2000 366" '^$'                         # -- and no year: stdin too
input="" check :: 0 "" '^$'
input="1900${nl}abc${nl}${nl}2024${nl} 7${nl}2024 ${nl}" check :: 1 "1900 365${nl}2024 366" \
  "^yeardays: line 2: 'abc' is not a year"
input="1900${nl}abc${nl}${nl}2024${nl} 7${nl}2024 ${nl}" check :: 1 "1900 365${nl}2024 366" "line 3: ''"
input="1900${nl}abc${nl}${nl}2024${nl} 7${nl}2024 ${nl}" check :: 1 "1900 365${nl}2024 366" "line 5: ' 7'"
input="1900${nl}abc${nl}${nl}2024${nl} 7${nl}2024 ${nl}" check :: 1 "1900 365${nl}2024 366" "line 6: '2024 '"
if [ -n "$windows" ]; then
  input="2147483648"$'\r'"${nl}2024"$'\r'"${nl}" check :: 1 "2024 366" "line 1: '2147483648' "
else
  input="2147483648${nl}2024"$'\r'"${nl}" check :: 1 "" "line 1: '2147483648'"
  input="2147483648${nl}2024"$'\r'"${nl}" check :: 1 "" "line 2: '2024\\\\r'"
fi
# A NUL byte inside a line (bash cannot hold one in a variable).
out=$(printf '12\0003\n8\n' | "${prog[@]}" 2>"$err") && status=0 || status=$?
text out
if [ "$status" != 1 ] || [ "$out" != "8 366" ] || ! grep -q "line 1: " "$err"; then
  printf 'FAIL: a line with a NUL byte: status %s, stdout %q, stderr %q\n' "$status" "$out" "$(cat "$err")"
  fail=1
fi

# A rejected text is quoted safely, and a long one cut, with a mark.
quoted() {  # quoted NAME WANT: stderr holds WANT (a fixed string) and no raw control byte
  text
  if ! grep -qF -- "$2" "$err" || LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f-\xff]' "$err"; then
    printf 'FAIL: %s: stderr %q, want it to hold %q\n' "$1" "$(cat "$err")" "$2"; fail=1
  fi
}
printf '\033[31mred\n\t\\\x80\n' | "${prog[@]}" 2>"$err" >/dev/null || true
quoted "an escape sequence" "line 1: '\\x1b[31mred' is not a year"
quoted "a tab, a backslash and a byte above 127" "line 2: '\\t\\\\\\x80' is not a year"
"${prog[@]}" "it's"$'\a' 2>"$err" || true
quoted "an argument" "'it\\'s\\x07' is not a year"
long=$(printf '%5000s' '' | tr ' ' x)
printf '%s\n' "$long" | "${prog[@]}" 2>"$err" >/dev/null || true
quoted "a long line, cut" "line 1: '${long:0:64}'... (cut: 5000 bytes in all) is not a year"

# A read error is an error, not the end of the input.
out=$("${prog[@]}" </ 2>"$err") && status=0 || status=$?
text out
if [ "$status" != 1 ] || [ -n "$out" ] || ! grep -q "standard input, after line 0: " "$err"; then
  printf 'FAIL: reading a directory: status %s, stdout %q, stderr %q\n' "$status" "$out" "$(cat "$err")"; fail=1
fi
# A line too long for the program's memory (under an emulator or a
# sanitizer, the address space is theirs: no limit can be set).
if [ -z "${DYSIZE_EMULATOR:-}" ] && [ "${DYSIZE_SANITIZED:-OFF}" != ON ]; then
  out=$(ulimit -v 100000; { echo 2024; head -c 200000000 /dev/zero | tr '\0' 1; echo; echo 2000; } \
        | "${prog[@]}" 2>"$err") && status=0 || status=$?
  if [ "$status" != 1 ] || [ "$out" != "2024 366" ] || ! grep -q "standard input, after line 1: " "$err"; then
    printf 'FAIL: a 200 MB line in 100 MB of memory: status %s, stdout %q, stderr %q\n' \
      "$status" "$out" "$(cat "$err")"; fail=1
  fi
fi

# An output error is an error, and the first failed write ends the run: a
# full device, a closed descriptor, a gone reader with SIGPIPE ignored.
output=/dev/full check 2024 :: 1 "" "^yeardays: standard output: "
input="2024$nl" output=/dev/full check :: 1 "" "^yeardays: standard output: "
endless() {  # endless NAME STDERR_PATTERN COMMAND...: COMMAND must stop, with status 1
  local status=0
  timeout 20 "${@:3}" 2>"$err" || status=$?
  if [ "$status" != 1 ] || ! grep -qE -- "$2" "$err"; then
    printf 'FAIL: endless input, %s: status %s (want 1), stderr %q (want /%s/)\n' \
      "$1" "$status" "$(cat "$err")" "$2"; fail=1
  fi
}
endless "to /dev/full" "^yeardays: standard output: " \
  bash -c 'yes 2024 | "$@" >/dev/full' - "${prog[@]}"
endless "to a closed standard output" "^yeardays: standard output: " \
  bash -c 'yes 2024 | "$@" >&-' - "${prog[@]}"
endless "to a pipe that is closed, SIGPIPE ignored" "^yeardays: standard output: " \
  bash -c 'trap "" PIPE; yes 2024 | "$@" | head -n 1 >/dev/null; exit "${PIPESTATUS[1]}"' - "${prog[@]}"  # SIGPIPE on purpose
endless "-h to a closed standard output" "^yeardays: standard output: " \
  bash -c '"$@" -h >&-' - "${prog[@]}"

exit $fail
