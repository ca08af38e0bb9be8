#!/usr/bin/env bash
# One sweep per distinct machine code: the shared library's dysize is swept
# only where its instructions differ from the archive's.
#   sweep_once.sh ARCHIVE SHARED_LIBRARY PROGRAM [ARGS...]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
archive=$1 shared=$2; shift 2
objdump=${OBJDUMP:-objdump}

# (GNU objdump's --disassemble=, LLVM's --disassemble-symbols=.)
option=--disassemble
if grep -q LLVM <<<"$("$objdump" --version 2>/dev/null)"; then option=--disassemble-symbols; fi

# code FILE: dysize's instructions, without addresses, labels or padding.
code() {
  local symbol out
  for symbol in dysize _dysize .dysize; do
    out=$(timeout 60 "$objdump" -d --no-show-raw-insn "$option=$symbol" "$1" 2>/dev/null | awk -v s="<$symbol>:" '
      function hex(h,   i, n) {
        n = 0
        for (i = 1; i <= length(h); i++) n = n * 16 + index("0123456789abcdef", substr(h, i, 1)) - 1
        return n
      }
      /^[0-9a-f]+ <.*>:$/ {
        if ($2 == s) { on = 1; start = hex($1); next }
        if (on && $2 !~ /^<\.L/) exit
        next
      }
      on && /^ *[0-9a-f]+:/ {
        line = $0; sub(/^ *[0-9a-f]+:[ \t]*/, "", line); sub(/[ \t]*#.*$/, "", line)
        while (match(line, /(0x)?[0-9a-f]+ <[^>]*>/)) {
          t = substr(line, RSTART, RLENGTH); sub(/ <.*/, "", t); sub(/^0x/, "", t)
          line = substr(line, 1, RSTART - 1) "@" (hex(t) - start) substr(line, RSTART + RLENGTH)
        }
        n++; lines[n] = line
      }
      END {
        while (n > 0 && lines[n] ~ /nop|xchg +%ax,%ax|int3|udf|\.inst|\.word|\.long|unimp/) n--
        for (i = 1; i <= n; i++) print lines[i]
      }')
    [ -n "$out" ] && { echo "$out"; return 0; }
  done
  return 1
}
a=$(code "$archive") || { echo "FAIL  no dysize in $archive"; exit 1; }
b=$(code "$shared") || { echo "FAIL  no dysize in $shared"; exit 1; }
if [ "$a" = "$b" ]; then
  echo "the shared library's dysize is the same $(wc -l <<<"$a") instructions as the archive's,"
  echo "which the sweep test swept: not swept again"
  exit 0
fi
echo "the shared library's dysize differs from the archive's, and is swept too:"
diff <(echo "$a") <(echo "$b") || true
exec "${emulator[@]}" "$@"
