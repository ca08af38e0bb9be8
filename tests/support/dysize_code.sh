#!/usr/bin/env bash
# dysize's instructions in FILE (a program, a library or an object), as the
# target's objdump (OBJDUMP) prints them: without addresses, labels or
# padding, a branch's target as its distance from the function's start, and
# a relocated instruction marked "R " (GNU objdump's --disassemble=.dysize
# would cut an ELFv1 archive's function short: the whole file is read).
# Two files print the same lines where they hold the same instructions,
# whatever their addresses and byte order. Status 1: no dysize in FILE.
#   dysize_code.sh [--self-contained] FILE
# --self-contained: status 3, with the reasons on standard error, unless the
# code answers from its own instructions alone: no branch's or call's
# target is outside its body, and no relocation but one to its own code (to
# its labels, which RISC-V and LoongArch keep for the linker's relaxation,
# or to an offset of its section in its body) is left for the linker to
# fill in. Read in an object, where every reference to another
# function or to data is a relocation or a target outside the body, this
# says that no helper and no table takes part in the answer.
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
objdump=${OBJDUMP:-objdump}
self_contained=""
if [ "${1:-}" = --self-contained ]; then self_contained=yes; shift; fi
listing=$(timeout 60 "$objdump" -d -r --no-show-raw-insn "$1" 2>/dev/null)
for symbol in .dysize dysize _dysize; do  # (.dysize: the code, on ELFv1)
  status=0
  out=$(awk -v s="<$symbol>:" -v check="$self_contained" '
    function hex(h,   i, n) {
      n = 0
      for (i = 1; i <= length(h); i++) n = n * 16 + index("0123456789abcdef", substr(h, i, 1)) - 1
      return n
    }
    # target(T): "@" and the distance from the start of T, objdump'"'"'s "ADDRESS <NAME>".
    function target(t) { sub(/ <.*/, "", t); sub(/^0x/, "", t); return sprintf("%.0f", hex(t) - start) }
    /^[0-9a-f]+ <.*>:$/ {
      if ($2 == s) { on = 1; start = hex($1); next }
      if (on && $2 !~ /^<(\.L|L0[^A-Za-z0-9_]|\$L)/) exit
      if (on) { label = $2; gsub(/^<|>:$/, "", label); own[label] = 1 }
      next
    }
    # (A relocation: indented by tabs, then its kind, as R_X86_64_PC32,
    # alpha'"'"'s GPDISP, COFF'"'"'s IMAGE_REL_AMD64_REL32 or dir32.)
    on && /^\t+[0-9a-f]+:[ \t]+[A-Za-z]/ {
      if (n > 0 && lines[n] !~ /^R /) lines[n] = "R " lines[n]
      if ($2 !~ /(_RELAX|_ALIGN|^R_MIPS_NONE|^LITUSE)$/) { relocations++; kind[relocations] = $2; to[relocations] = $3 }
      next
    }
    on && /^ *[0-9a-f]+:/ {
      line = $0; address = line; sub(/:.*/, "", address); gsub(/ /, "", address)
      last = hex(address) - start
      sub(/^ *[0-9a-f]+:[ \t]*/, "", line)
      # (Without the comments that objdump adds: "#", and "!" on SPARC, ";" on PA-RISC and ARM.)
      sub(/[ \t]*#.*$/, "", line); sub(/[ \t]+[!;].*$/, "", line)
      while (match(line, /(0x)?[0-9a-f]+ <[^>]*>/)) {
        t = target(substr(line, RSTART, RLENGTH)); reached[++r] = t
        line = substr(line, 1, RSTART - 1) "@" t substr(line, RSTART + RLENGTH)
      }
      n++; lines[n] = line
    }
    END {
      while (n > 0 && lines[n] ~ /nop|xchg +%ax,%ax|int3|udf|\.inst|\.word|\.long|unimp|out of bounds|^movs[ \t]+r0, r0$/) n--
      for (i = 1; i <= n; i++) print lines[i]
      if (check == "" || n == 0) exit
      for (i = 1; i <= r; i++)
        if (reached[i] + 0 < 0 || reached[i] + 0 > last) { print "reaches @" reached[i] ", outside its body (@0 to @" last ")" > "/dev/stderr"; bad = 1 }
      for (i = 1; i <= relocations; i++) {
        name = to[i]; sub(/[-+]0x[0-9a-f]+$/, "", name)
        # (An offset in its own section, where the object has no label: in its body.)
        if (name ~ /^\.text/ && to[i] ~ /\+0x[0-9a-f]+$/) {
          offset = to[i]; sub(/^.*\+0x/, "", offset); offset = hex(offset) - start
          if (offset >= 0 && offset <= last) continue
        }
        if (!(name in own)) { print "leaves the linker a relocation, " kind[i] " " to[i] > "/dev/stderr"; bad = 1 }
      }
      if (bad) exit 3
    }' <<<"$listing") || status=$?
  if [ -n "$out" ]; then echo "$out"; exit "$status"; fi
done
exit 1
