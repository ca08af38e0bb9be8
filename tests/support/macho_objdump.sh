#!/usr/bin/env bash
# llvm-objdump, reading a Mach-O file's code under its functions' names:
# LLVM 14 labels the start of an object's code ltmpN, a local symbol at the
# function's address, where the function's own name is wanted.
#   macho_objdump.sh OPTION... FILE
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
file=${*: -1}
# (Per member of an archive: "ARCHIVE(MEMBER):", then its symbols.)
names=$(timeout 60 llvm-objdump -t "$file" | awk '
  /:[ \t]+file format / {m = $1; next}
  $2 == "l" && $NF ~ /^ltmp[0-9]+$/ {local[m, $1] = $NF}
  $2 == "g" {global[m, $1] = $NF}
  END {for (k in local) if (k in global) {split(k, p, SUBSEP); print p[1], local[k], global[k]}}')
timeout 60 llvm-objdump "$@" | awk -v names="$names" '
  BEGIN {n = split(names, lines, "\n"); for (i = 1; i <= n; i++) {split(lines[i], f, " "); to[f[1], f[2]] = f[3]}}
  /:[ \t]+file format / {m = $1}
  {for (k in to) {
     split(k, p, SUBSEP)
     if (p[1] == m) { gsub("<" p[2] ">", "<" to[k] ">"); gsub("<" p[2] "\\+", "<" to[k] "+") }
   }
   print}'
