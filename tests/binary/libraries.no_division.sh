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
# The division routines: those of the target's own run-time libraries
# (tests/support/division_routines.sh: the compiler's and the C library's
# functions that name a division, a remainder or a modulus, as alpha's
# __reml, hppa's $$remI and sh4's __sdivsi3_i4i do), as the build wrote
# them ($DYSIZE_DIVISION_ROUTINES, in its tests' environment); and those of libgcc (AVR's of every width among them), compiler-rt, ARM's
# run-time ABI and Microsoft's 32-bit x86 by name, for a build whose
# libraries are not at hand; named by a call's target or, in an archive, by
# its relocation (a RISC-V call's target only the relocation names).
runtime_routines=""
if [ -n "${DYSIZE_DIVISION_ROUTINES:-}" ]; then
  runtime_routines=$(cat "$DYSIZE_DIVISION_ROUTINES") || {
    echo "FAIL  the build's list of division routines, $DYSIZE_DIVISION_ROUTINES, cannot be read"; exit 1; }
fi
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
# calls_of NAMES: the lines of a disassembly that call or relocate to one
# of NAMES (a name a line), as <name>, <name@plt>, <name+0x8> or name-0x4.
calls_of() {
  awk -v names="$1" '
    BEGIN {n = split(names, list, "\n"); for (i = 1; i <= n; i++) if (list[i] != "") known[list[i]] = 1}
    /^\t/ {target = $NF; sub(/[-+]0x[0-9a-f]+$/, "", target); if (target in known) print; next}
    {line = $0
     while (match(line, /<[^<>]+>/)) {
       target = substr(line, RSTART + 1, RLENGTH - 2); line = substr(line, RSTART + RLENGTH)
       sub(/\+0x[0-9a-f]+$/, "", target); sub(/@plt$/, "", target)
       if (target in known) {print $0; break}
     }}'
}
# linked_routines LIBRARY: the division routines that LIBRARY defines or
# needs, by its symbols and its dynamic symbols.
linked_routines() {
  { "${NM:-nm}" "$1" 2>/dev/null; "${NM:-nm}" -D "$1" 2>/dev/null; } | awk -v names="$runtime_routines" '
    BEGIN {n = split(names, list, "\n"); for (i = 1; i <= n; i++) if (list[i] != "") known[list[i]] = 1}
    NF >= 2 {name = $NF; sub(/@.*/, "", name); if (name in known && !seen[name]++) print "links " name}'
}
fail=0
for lib in "$@"; do
  # (To the next symbol but local labels: RISC-V's .L, LoongArch's L0^A,
  # MIPS's $L.)
  body=$("$objdump" -d -r --no-show-raw-insn "$lib" | awk -v f="<$function>:" '
    $2 == f || $2 == "<_" substr(f, 2) || $2 == "<." substr(f, 2) {on = 1; next}
    on && /^[0-9a-f]+ <[^>]*>:$/ && $2 !~ /^<(\.L|L0[^A-Za-z0-9_]|\$L)/ {on = 0}
    on && /^(Disassembly of section|In archive)/ {on = 0}
    on && /^[ \t]*[0-9a-f]+:[ \t]/ {print}')
  code=$(grep -Ev "$relocation" <<<"$body" || true)
  divides=$({ grep -E "$division" <<<"$code"; grep -E "$relocation" <<<"$body" | grep -E "$calls_routine"
              calls_of "$runtime_routines" <<<"$body"
              # A library of dysize alone that holds or imports one of the
              # routines calls it, however it finds it (sh4's code loads
              # the address from its GOT).
              [ -n "$inlined" ] || linked_routines "$lib"; } | sort -u || true)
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
