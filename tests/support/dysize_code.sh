#!/usr/bin/env bash
# dysize's instructions in FILE (a program, a library or an object), as the
# target's objdump (OBJDUMP) prints them: without addresses, labels or
# padding, a branch's target as its distance from the function's start, and
# a relocated instruction marked "R " (GNU objdump's --disassemble=.dysize
# would cut an ELFv1 archive's function short: the whole file is read).
# Two files print the same lines where they hold the same instructions,
# whatever their addresses and byte order. Status 1: no dysize in FILE.
#   dysize_code.sh FILE
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
objdump=${OBJDUMP:-objdump}
listing=$(timeout 60 "$objdump" -d -r --no-show-raw-insn "$1" 2>/dev/null)
for symbol in .dysize dysize _dysize; do  # (.dysize: the code, on ELFv1)
  out=$(awk -v s="<$symbol>:" '
    function hex(h,   i, n) {
      n = 0
      for (i = 1; i <= length(h); i++) n = n * 16 + index("0123456789abcdef", substr(h, i, 1)) - 1
      return n
    }
    /^[0-9a-f]+ <.*>:$/ {
      if ($2 == s) { on = 1; start = hex($1); next }
      if (on && $2 !~ /^<(\.L|L0[^A-Za-z0-9_]|\$L)/) exit
      next
    }
    on && /^[ \t]+[0-9a-f]+: R_/ { if (n > 0 && lines[n] !~ /^R /) lines[n] = "R " lines[n]; next }
    on && /^ *[0-9a-f]+:/ {
      # (Without the comments that objdump adds: "#", and "!" on SPARC, ";" on PA-RISC and ARM.)
      line = $0; sub(/^ *[0-9a-f]+:[ \t]*/, "", line); sub(/[ \t]*#.*$/, "", line); sub(/[ \t]+[!;].*$/, "", line)
      while (match(line, /(0x)?[0-9a-f]+ <[^>]*>/)) {
        t = substr(line, RSTART, RLENGTH); sub(/ <.*/, "", t); sub(/^0x/, "", t)
        line = substr(line, 1, RSTART - 1) "@" (hex(t) - start) substr(line, RSTART + RLENGTH)
      }
      n++; lines[n] = line
    }
    END {
      while (n > 0 && lines[n] ~ /nop|xchg +%ax,%ax|int3|udf|\.inst|\.word|\.long|unimp|out of bounds/) n--
      for (i = 1; i <= n; i++) print lines[i]
    }' <<<"$listing")
  [ -n "$out" ] && { echo "$out"; exit 0; }
done
exit 1
