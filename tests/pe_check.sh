#!/usr/bin/env bash
# What the Windows libraries are, read with the target's objdump and nm
# ($OBJDUMP, $NM): dysize.dll's format, its export table (dysize alone,
# under its own name), its import table (the system's KERNEL32.dll and
# msvcrt.dll alone, nothing of the compiler's), its DllCharacteristics
# (ASLR, with the whole address space on x64, and no-execute data) and its
# time stamp (none); the import library's DLL and symbols; the archives'
# format, and which one calls the profiler's hook. Each failing check is
# named.
#   pe_check.sh PROCESSOR HOOK dysize.dll libdysize.dll.a libdysize.a libdysize_p.a
# PROCESSOR: x86_64 or i386; HOOK: the profiler's entry hook, by its C name.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
machine=$1 hook=$2 dll=$3 implib=$4 archive=$5 profiled=$6
nm=${NM:-nm} objdump=${OBJDUMP:-objdump}

is() { [ "$1" = "$2" ] || { echo "      got: $1"; return 1; }; }

case $machine in
  x86_64) format=x86-64 c='' aslr='HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT' ;;
  i386)   format=i386 c=_ aslr='DYNAMIC_BASE NX_COMPAT' ;;  # C names carry a _
  *) echo "unknown machine $machine"; exit 2 ;;
esac

headers=$("$objdump" -p "$dll")
# The export table's names: the last field of each entry ("[   0] dysize",
# or with the ordinal and hint before the name, as newer binutils print it)
# in the "[Ordinal/Name Pointer] Table", whose heading and column titles
# differ between binutils' versions.
exports=$(awk '/^\[Ordinal\/Name Pointer\] Table/ {t=1; next} t && NF == 0 {t=0}
               t && $1 ~ /^\[/ {print $NF}' <<<"$headers" | sort | tr '\n' ' ')
imports=$(awk '/DLL Name:/ {print $3}' <<<"$headers" | sort -f | tr '\n' ' ')
flags=$(awk '/^DllCharacteristics/ {t=1; next} t && /^\t\t\t\t\t[A-Z_]+$/ {print $1; next} {t=0}' <<<"$headers" | tr '\n' ' ')

check "$(basename "$dll"): pei-$format" grep -q "file format pei-$format\$" <<<"$headers"
check "$(basename "$dll"): exports dysize alone, undecorated: $exports" is "$exports" "dysize "
check "$(basename "$dll"): imports KERNEL32.dll and msvcrt.dll alone: $imports" \
  is "$imports" "KERNEL32.dll msvcrt.dll "
check "$(basename "$dll"): DllCharacteristics $aslr" is "$flags" "$aslr "
check "$(basename "$dll"): no time stamp" grep -Eq '^Time/Date[[:space:]]+Thu Jan  1 00:00:00 1970$' <<<"$headers"

symbols() { "$nm" "$1" 2>/dev/null | awk 'NF >= 2 {print $(NF-1), $NF}'; }
check "$(basename "$implib"): imports ${c}dysize from dysize.dll" bash -c \
  "grep -aq 'dysize\\.dll' '$implib' && grep -qx 'I __imp_${c}dysize' <<<\"\$1\" && grep -qx 'T ${c}dysize' <<<\"\$1\"" \
  - "$(symbols "$implib")"
for f in "$archive" "$profiled"; do
  check "$(basename "$f"): pe-$format, defines ${c}dysize" bash -c \
    "'$objdump' -f '$f' | grep -q 'file format pe-$format\$' && grep -qx 'T ${c}dysize' <<<\"\$1\"" - "$(symbols "$f")"
done
check "$(basename "$profiled"): calls the profiler's hook $hook" grep -qx "U ${c}$hook" <<<"$(symbols "$profiled")"
check "$(basename "$archive"): calls no profiler's hook" bash -c "! grep -q 'U ${c}$hook\$' <<<\"\$1\"" \
  - "$(symbols "$archive")"
exit $fail
