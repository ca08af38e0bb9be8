#!/usr/bin/env bash
# The Windows libraries ($OBJDUMP, $NM): dysize.dll's export table (dysize
# alone), imports (KERNEL32.dll and msvcrt.dll alone), DllCharacteristics
# and no time stamp; the import libraries' DLL and symbols; the archives'
# SafeSEH marking on x86, and which calls the profiler's HOOK.
#   libraries.pe.sh PROCESSOR HOOK dysize.dll libdysize.dll.a libdysize.a libdysize_p.a dysize.lib|-
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
machine=$1 hook=$2 dll=$3 implib=$4 archive=$5 profiled=$6 msvc_lib=${7:--}
nm=${NM:-nm} objdump=${OBJDUMP:-objdump}

is() { [ "$1" = "$2" ] || { echo "      got: $1"; return 1; }; }

case $machine in
  x86_64) format=x86-64 c='' aslr='HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT' ;;
  i386)   format=i386 c=_ aslr='DYNAMIC_BASE NX_COMPAT' ;;  # C names carry a _
  *) echo "unknown machine $machine"; exit 2 ;;
esac

headers=$("$objdump" -p "$dll")
# The export table's names (the entries' last field; the headings differ
# between binutils' versions).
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
dll_name=$(basename "$dll")
for lib in "$implib" "$msvc_lib"; do
  [ "$lib" != - ] || { echo "note: no dysize.lib in this build (no llvm-dlltool)"; continue; }
  check "$(basename "$lib"): imports ${c}dysize from $dll_name" bash -c \
    "grep -aqF '$dll_name' '$lib' && grep -qx 'I __imp_${c}dysize' <<<\"\$1\" && grep -qx 'T ${c}dysize' <<<\"\$1\"" \
    - "$(symbols "$lib")"
done
for f in "$archive" "$profiled"; do
  check "$(basename "$f"): pe-$format, defines ${c}dysize" bash -c \
    "grep -q 'file format pe-$format\$' <<<\"\$2\" && grep -qx 'T ${c}dysize' <<<\"\$1\"" \
    - "$(symbols "$f")" "$("$objdump" -f "$f")"
done
if [ "$machine" = i386 ]; then
  for f in "$archive" "$profiled"; do
    # (objdump's symbol table, not nm's: under a user's -flto nm reads the
    # fat object's LTO symbols.)
    check "$(basename "$f"): marked safe for /SAFESEH (@feat.00 has bit 0)" \
      grep -Eq '^0x[0-9a-f]*[13579bdf] @feat\.00$' \
        <<<"$("${OBJDUMP:-objdump}" -t "$f" | awk '$NF == "@feat.00" {print $(NF-1), $NF}')"
  done
fi
check "$(basename "$profiled"): calls the profiler's hook $hook" grep -qx "U ${c}$hook" <<<"$(symbols "$profiled")"
check "$(basename "$archive"): calls no profiler's hook" bash -c "! grep -q 'U ${c}$hook\$' <<<\"\$1\"" \
  - "$(symbols "$archive")"
exit $fail
