#!/bin/sh
# The header lets the compiler fold calls with the same year: compiled with
# optimization, `dysize(year) + dysize(year)` calls dysize once.
#   fold_check.sh SOURCE COMPILER [ARGS...]
set -eu
LC_ALL=C; export LC_ALL  # tools' output is read in the C locale
source=$1; shift
object=${source%.*}.o
"$@" -O2 -c -o "$object" "$source"
# The relocation records (OFFSET TYPE SYMBOL), read with the target's
# objdump ($OBJDUMP): ELF's and PE's alike (32-bit Windows names the symbol
# _dysize). MIPS marks a call
# with a second relocation, R_MIPS_JALR, a hint for the linker: not a call
# of its own.
calls=$("${OBJDUMP:-objdump}" -r "$object" \
  | awk '$1 ~ /^[0-9a-f]+$/ && $2 != "R_MIPS_JALR" && $3 ~ /^_?dysize([-+]|$)/' | wc -l)
if [ "$calls" != 1 ]; then
  echo "FAIL: dysize(year) + dysize(year) makes $calls calls of dysize, not 1"
  exit 1
fi
echo "ok    dysize(year) + dysize(year) makes one call"
