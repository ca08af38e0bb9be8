#!/usr/bin/env bash
# dysize tests divisibility by multiplying and masking, so it holds no
# division instruction, and calls no division routine, in any of the
# libraries, whatever the build type or optimization level. Disassembled
# with the target's objdump ($OBJDUMP). On 32-bit Windows C's names carry a
# leading underscore (_dysize).
#   libraries.no_division.sh LIBRARY...
#   libraries.no_division.sh --inlined FUNCTION PROGRAM
# The second form checks a function of a program into which dysize was
# inlined: it holds no division, and no call of dysize is left in it.
# Inlining is what optimizing for speed does (-O2, -O3), which the
# program's objects record (-frecord-gcc-switches); built without it, or for
# size (-Os: MinSizeRel), where the compiler may keep the call, the check
# reports itself skipped.
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
objdump=${OBJDUMP:-objdump}
function=dysize inlined=""
if [ "${1:-}" = --inlined ]; then function=$2 inlined=yes; shift 2; fi
# The division and remainder instructions of every architecture that dysize
# is built for: x86 (div, idiv), ARM (sdiv, udiv), POWER (divw, divd,
# modsw, ...), RISC-V (div, divw, rem, remw, ...), MIPS (div, ddiv, mod,
# dmod, ...), whose names all begin so, IBM Z (d, dr, dl, dlr, dlg,
# dlgr, dsg, dsgr, dsgf, dsgfr) and WebAssembly (i32.div_s, i32.rem_u,
# i64.rem_s, ..., which LLVM keeps for constant divisors too); and the run-time libraries' division
# routines, named by a call's target or, in an object that is not linked
# yet (an archive's), by the call's relocation: a RISC-V call is a pair of
# instructions whose target only the relocation names. The routines:
# libgcc's and compiler-rt's, signed and unsigned, of every width, dividing,
# taking the remainder or both (__divsi3, __umodsi3, __udivmoddi4,
# __divmodti4, __udiv_w_sdiv, ...); ARM's run-time ABI's (__aeabi_idiv,
# __aeabi_uidivmod, __aeabi_ldivmod, __aeabi_uldivmod, ...); and those of
# Microsoft's 32-bit x86 (_alldiv, _aullrem, _alldvrm, ...).
routine='(__aeabi_[a-z]*div[a-z]*|__u?(div|mod)(mod)?[sdt]i[34]|__udiv_w_sdiv|_a(u)?ll(div|rem|dvrm))\b'
# (The instructions' patterns are matched against instructions alone:
# objdump indents a relocation's line, the offset, type and symbol, with
# tabs, and its offset may read "d:". On 32-bit Windows the routines' names
# carry C's leading underscore.)
division=$'\t''((i|s|u|d)?div|d?mod|rem)[a-z.]*\b|'$'\t''(d|dr|dl|dlr|dlg|dlgr|dsg|dsgr|dsgf|dsgfr)\b'
division+='|'$'\t''[if](32|64)\.(div|rem)(_[su])?\b'
division+="|<_?$routine"
relocation=$'^\t'
calls_routine=$'\t'"_?$routine"
if [ -n "$inlined" ]; then
  recorded=$(readelf -p .GCC.command.line "$1" 2>/dev/null || true)
  # The last -O option counts; none is -O0.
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
  # The function's instructions and their relocations, to the next symbol
  # that is not a local label (objdump shows RISC-V's .L labels as headers
  # of their own).
  body=$("$objdump" -d -r --no-show-raw-insn "$lib" | awk -v f="<$function>:" '
    $2 == f || $2 == "<_" substr(f, 2) {on = 1; next}
    on && /^[0-9a-f]+ <[^>]*>:$/ && $2 !~ /^<\.L/ {on = 0}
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
