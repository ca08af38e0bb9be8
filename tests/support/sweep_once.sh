#!/usr/bin/env bash
# One sweep per distinct machine code: the shared library's dysize is swept
# only where its instructions differ from the archive's.
#   sweep_once.sh ARCHIVE SHARED_LIBRARY PROGRAM [ARGS...]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
archive=$1 shared=$2; shift 2
objdump=${OBJDUMP:-objdump}

# code FILE: dysize's instructions, without addresses, labels or padding, a
# relocated one marked "R " (GNU objdump's --disassemble=.dysize would cut
# an ELFv1 archive's function short: the whole file is read).
code() {
  local symbol out listing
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
        if (on && $2 !~ /^<(\.L|L0[^A-Za-z0-9_])/) exit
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
    [ -n "$out" ] && { echo "$out"; return 0; }
  done
  return 1
}
a=$(code "$archive") || { echo "FAIL  no dysize in $archive"; exit 1; }
b=$(code "$shared") || { echo "FAIL  no dysize in $shared"; exit 1; }
# (The operands that the linker fills in are masked in both.)
relocated=$(awk '/^R / {print NR}' <<<"$a" | tr '\n' ' ')
mask() { awk -v r="$relocated" 'BEGIN {n = split(r, x, " "); for (i = 1; i <= n; i++) m[x[i]] = 1}
                                {sub(/^R /, ""); if (NR in m) gsub(/[0-9]+/, "N"); print}'; }
a=$(mask <<<"$a") b=$(mask <<<"$b")
if [ "$a" = "$b" ]; then
  echo "the shared library's dysize is the same $(wc -l <<<"$a") instructions as the archive's,"
  echo "which the sweep test swept: not swept again"
  exit 0
fi
echo "the shared library's dysize differs from the archive's, and is swept too:"
diff <(echo "$a") <(echo "$b") || true
exec "${emulator[@]}" "$@"
