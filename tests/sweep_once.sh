#!/usr/bin/env bash
# One sweep per distinct machine code. The archive's dysize is swept only
# where its instructions differ from the shared library's, which its own
# sweep covers: the two are disassembled with the target's objdump
# (addresses and alignment padding left out) and compared.
#   sweep_once.sh SHARED STATIC PROGRAM [ARGS...]
# PROGRAM sweeps the archive; it runs through $DYSIZE_EMULATOR, if set.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
shared=$1 static=$2; shift 2
objdump=${OBJDUMP:-objdump}

# code FILE: dysize's instructions in FILE (x86 Windows names it _dysize).
code() {
  local symbol
  for symbol in dysize _dysize; do
    timeout 60 "$objdump" -d --no-addresses --no-show-raw-insn --disassemble="$symbol" "$1" \
      | awk -v s="<$symbol>:" '$0 == s {on = 1; next} on && /^$/ {exit} on && $1 != "nop" && NF' \
      | grep . && return 0
  done
  return 1
}
a=$(code "$shared") || { echo "FAIL  no dysize in $shared"; exit 1; }
b=$(code "$static") || { echo "FAIL  no dysize in $static"; exit 1; }
if [ "$a" = "$b" ]; then
  echo "the archive's dysize is the same $(wc -l <<<"$a") instructions as the shared library's,"
  echo "whose sweep covers both: not swept again"
  exit 0
fi
echo "the archive's dysize differs from the shared library's: swept too"
diff <(echo "$a") <(echo "$b") || true
exec "${emulator[@]}" "$@"
