#!/usr/bin/env bash
# A fingerprint of the dysize that PROGRAM's sweep of every int runs, from
# ARCHIVE (the library that PROGRAM links it from): two programs with the
# same fingerprint give the same answer for every int, so one sweep proves
# both. That holds only of code that answers from its own instructions: the
# archive's dysize must be self-contained (dysize_code.sh --self-contained:
# no helper, no table, nothing left to the linker), and the program must
# run it unchanged, calling it (under LTO its loop may hold a copy of its
# own). The fingerprint is of those instructions, whatever their addresses,
# with the number of the program's calls of dysize, and the byte order
# where the code touches memory (its own stack), whose bytes the order
# arranges. Status 1, with the reason on standard error: no fingerprint, sweep.
#   swept_code.sh ARCHIVE PROGRAM    (OBJDUMP: the target's objdump)
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
archive=$1 program=$2 here=$(dirname "$0")
objdump=${OBJDUMP:-objdump}
no() { echo "$*" >&2; exit 1; }
problems=$(mktemp); trap 'rm -f "$problems"' EXIT
status=0
code=$("$here/dysize_code.sh" --self-contained "$archive" 2>"$problems") || status=$?
[ "$status" -ne 1 ] || no "no dysize in $archive"
[ "$status" -eq 0 ] || no "the archive's dysize is not self-contained: it $(paste -sd';' "$problems" | sed 's/;/; it /g')"
code=$(sed 's/^R //' <<<"$code")
ran=$("$here/dysize_code.sh" "$program") || no "no dysize in $program"
[ "$ran" = "$code" ] || no "$program's dysize is not the archive's"
calls=$(timeout 60 "$objdump" -d --no-show-raw-insn "$program" | grep -v '^[0-9a-f]* <[._]\{0,1\}dysize>:$' \
  | grep -c '<[._]\{0,1\}dysize>' || true)
[ "$calls" -gt 0 ] || no "$program calls its own dysize directly nowhere (under LTO its loop holds a copy of its own)"
order=""
# (A memory operand: x86's "(%esp)", RISC's "8(sp)", ARM's "[sp, #4]", m68k's "%sp@".)
if awk '!/nop/ && /[[(]|%[a-z0-9]+@/ {found = 1} END {exit !found}' <<<"$code"; then
  order=$({ readelf -h "$archive" 2>/dev/null || true; } | sed -n "s/^ *Data: *//p" | sort -u)
fi
{ echo "calls $calls"; echo "order $order"; echo "$code"; } | sha256sum | cut -c1-16
