#!/usr/bin/env bash
# One sweep per distinct machine code. The archive's dysize is swept (the
# sweep test); the shared library's only where its instructions differ from
# the archive's. The two are disassembled with the target's objdump
# (addresses and alignment padding left out) and compared.
#   sweep_once.sh ARCHIVE SHARED_LIBRARY PROGRAM [ARGS...]
# PROGRAM sweeps the shared library; it runs through $DYSIZE_EMULATOR, if
# set.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
archive=$1 shared=$2; shift 2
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
