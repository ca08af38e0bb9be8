#!/usr/bin/env bash
# dysize holds no division instruction and calls no division routine, in
# any library (disassembled with $OBJDUMP); with --inlined, FUNCTION of a
# program optimized for speed holds dysize inlined, and no division.
#   libraries.no_division.sh LIBRARY...
#   libraries.no_division.sh --inlined FUNCTION PROGRAM
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
objdump=${OBJDUMP:-objdump}
function=dysize inlined=""
if [ "${1:-}" = --inlined ]; then function=$2 inlined=yes; shift 2; fi
# The division routines of libgcc (AVR's of every width among them),
# compiler-rt, ARM's run-time ABI and Microsoft's 32-bit x86, named by a
# call's target or, in an archive, by its relocation (a RISC-V call's target
# only the relocation names).
routine='(__aeabi_[a-z]*div[a-z]*|__u?(div|mod)(mod)?(q|h|ps|s|d|t)i[34]|__u?divdi3_u?moddi3|__udivmod64|__udiv_w_sdiv|_a(u)?ll(div|rem|dvrm))\b'
# The division and remainder instructions of every target (IBM Z's are
# d, dr, dl, ...; WebAssembly's are kept for constant divisors too),
# matched against instructions alone: objdump indents relocations by tabs.
division=$'\t''((i|s|u|d)?div|d?mod|rem)[a-z.]*\b|'$'\t''(d|dr|dl|dlr|dlg|dlgr|dsg|dsgr|dsgf|dsgfr)\b'
division+='|'$'\t''[if](32|64)\.(div|rem)(_[su])?\b'
division+="|<_?$routine"
relocation=$'^\t'
calls_routine=$'\t'"_?$routine"
if [ -n "$inlined" ]; then
  recorded=$(readelf -p .GCC.command.line "$1" 2>/dev/null || true)
  level=$({ grep -o -- ' -O[^ ]*' <<<"$recorded" || true; } | tail -n 1)
  case $level in
    " -O2" | " -O3" | " -Ofast") ;;
    *) level=${level# }
       echo "skipped: $(basename "$1") is not optimized for speed (${level:-no -O option}), so the compiler need not inline"
       exit 77 ;;
  esac
fi
fail=0
for lib in "$@"; do
  # (To the next symbol but local labels: RISC-V's .L, LoongArch's L0^A.)
  body=$("$objdump" -d -r --no-show-raw-insn "$lib" | awk -v f="<$function>:" '
    $2 == f || $2 == "<_" substr(f, 2) || $2 == "<." substr(f, 2) {on = 1; next}
    on && /^[0-9a-f]+ <[^>]*>:$/ && $2 !~ /^<(\.L|L0[^A-Za-z0-9_])/ {on = 0}
    on && /^(Disassembly of section|In archive)/ {on = 0}
    on && /^[ \t]*[0-9a-f]+:[ \t]/ {print}')
  code=$(grep -Ev "$relocation" <<<"$body" || true)
  divides=$({ grep -E "$division" <<<"$code"; grep -E "$relocation" <<<"$body" | grep -E "$calls_routine"; } || true)
  if [ -z "$body" ]; then
    echo "FAIL  $(basename "$lib"): no $function found"; fail=1
  elif [ -n "$divides" ]; then
    echo "FAIL  $(basename "$lib"): $function divides:"; echo "$divides"; fail=1
  elif [ -n "$inlined" ] && grep -q '<dysize' <<<"$body"; then
    echo "FAIL  $(basename "$lib"): $function still calls dysize:"; grep '<dysize' <<<"$body"; fail=1
  else
    echo "ok    $(basename "$lib"): $function: $(wc -l <<<"$code") instructions, no division${inlined:+, dysize inlined}"
  fi
done
exit $fail
