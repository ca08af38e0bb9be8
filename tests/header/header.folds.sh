#!/bin/sh
# With optimization, `dysize(year) + dysize(year)` calls dysize once, and so
# does a caller that stores to memory between two calls (the function reads
# no memory).
#   header.folds.sh SOURCE COMPILER [ARGS...]   SOURCE: twice(), across_a_store()
set -eu
LC_ALL=C; export LC_ALL  # tools' output is read in the C locale
source=$1; shift
object=${source%.*}.o
# (-fno-lto: a user's -flto would leave no machine code to read.)
"$@" -O2 -fno-lto -c -o "$object" "$source"
# The calls of dysize in each function, by their relocations (MIPS's
# R_MIPS_JALR and alpha's HINT are hints beside the call's own; 64-bit PowerPC's ELFv1 names a
# function's code with a dot: .twice).
calls=$("${OBJDUMP:-objdump}" -dr -C "$object" | awk '
  /^[0-9a-f]+ <.*>:$/ {f = substr($0, index($0, "<") + 1); sub(/^[_.]/, "", f); sub(/(\(.*)?>:$/, "", f)}
  $1 ~ /^[0-9a-f]+:$/ && $2 != "R_MIPS_JALR" && $2 != "HINT" && $3 ~ /^[_.]?dysize([-+]|$)/ {n[f]++}
  END {printf "twice=%d across_a_store=%d\n", n["twice"], n["across_a_store"]}')
if [ "$calls" != "twice=1 across_a_store=1" ]; then
  echo "FAIL: calls of dysize: $calls; each should make one (dysize(year) + dysize(year), and two calls around a store to memory)"
  exit 1
fi
echo "ok    dysize(year) + dysize(year) makes one call, with a store to memory between them too"
