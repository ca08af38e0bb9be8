#!/usr/bin/env bash
# dysize holds no division instruction and calls no division routine, in
# any library (disassembled with $OBJDUMP), and is straight-line code: no
# branch goes backward but to a return (a loop of shifts and subtractions
# is a division too), and nothing is called but the profiler's hook ($DYSIZE_PROFILER_HOOK,
# in the profiled library; libraries.elf says which library calls it).
# With --inlined, FUNCTION of a program optimized for speed holds dysize
# inlined, and no division.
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
# not_straight LIBRARY: what makes its dysize other than straight-line code,
# a line each: a branch to its own code at or before the branch, unless
# what it reaches returns before it branches again; and a call or jump out
# of it (a target outside its body, or a relocation to a function: one that
# the file defines, or an undefined one), but to the profiler's hook, the
# GOT's and the global pointer's symbols (i386's PIC calls
# __x86.get_pc_thunk.* to reach the hook), and the compiler's multiplication
# routines, which a core without a multiplier calls. A relocated branch
# goes where its relocation says: to one of its labels, or an offset of its
# section. Where the listing decodes the constants after the code (SuperH's),
# what the code loads from is data, not instructions.
not_straight() {
  local functions
  functions=$({ "${NM:-nm}" "$1" 2>/dev/null || true; } | awk '$1 == "U" || $2 ~ /^[TtWw]$/ {print $NF}' | sort -u)
  "$objdump" -d -r --no-show-raw-insn "$1" | awk -v f="$function" -v hook="${DYSIZE_PROFILER_HOOK:-}" -v names="$functions" '
    function hex(h,   i, n) {
      n = 0; sub(/^0x/, "", h)
      for (i = 1; i <= length(h); i++) n = n * 16 + index("0123456789abcdef", substr(h, i, 1)) - 1
      return n
    }
    function bare(name) { sub(/@.*$/, "", name); sub(/[-+]0x[0-9a-f]+$/, "", name); return name }
    function allowed(name) {
      name = bare(name); sub(/^[._]/, "", name)
      return (hook != "" && (name == hook || name == substr(hook, 2) || "_" name == hook)) \
        || name ~ /^_*(x86\.get_pc_thunk\.|GLOBAL_OFFSET_TABLE_|gp_disp|gnu_local_gp|TOC\.|global_pointer)/ \
        || name ~ /^_*(u?mul[a-z]*[0-9]|aeabi_lmul)$/
    }
    function local_label(name) { return name ~ /^(\.L|L0[^A-Za-z0-9_]|\$L)/ }
    # A return: what a branch backward may reach without making a loop, as
    # compilers share one return of a function.
    function returns(line) {
      return line ~ /^(ret[a-z]*|rts|blr|bx[ \t]+lr|jr[ \t]+\$?ra|br[ \t]+%r14|bv[ \t]+%?r0\(%?rp\)|bve[ \t]+\(%?rp\)|jirl[ \t]+\$zero, *\$ra|retw?(\.n)?)([ \t]|$)/ \
        || line ~ /^(pop|ldm)[a-z.]*[ \t].*pc\}/
    }
    # loops(I, T): the branch of instruction I to T is a loop, unless the
    # code at T returns before it branches anywhere.
    function loops(i, t,   k) {
      for (k = 1; k <= count && instruction[k] < t; k++) {}
      for (; k <= count && k < i; k++) {
        if (returns(text[k])) return 0
        if (targets[k] != "") return 1
      }
      return 1
    }
    BEGIN {n = split(names, list, "\n"); for (i = 1; i <= n; i++) called[list[i]] = 1}
    /^[0-9a-f]+ <[^>]*>:$/ {
      name = $2; gsub(/^<|>:$/, "", name)
      if (!done && (name == f || name == "_" f || name == "." f)) { on = 1; own[name] = hex($1); next }
      if (on && local_label(name)) { own[name] = hex($1); next }
      if (on) { on = 0; done = 1 }
      next
    }
    /^(Disassembly of section|In archive)/ { if (on) done = 1; on = 0 }
    on && /^\t+[0-9a-f]+:[ \t]+[A-Za-z]/ {
      if ($2 ~ /(_RELAX|_ALIGN|^R_MIPS_NONE|^LITUSE)$/) next
      relocated[count] = 1
      name = bare($3)
      if (name in own || local_label(name) || name ~ /^\.text/) {
        reloc_label[count] = $3
      } else if ((name in called) && !allowed(name)) {
        print "a relocation to " $3 ", a function: " $2
      }
      next
    }
    on && /^ *[0-9a-f]+:/ {
      address = $1; sub(/:$/, "", address); at = hex(address)
      line = $0; sub(/^ *[0-9a-f]+:[ \t]*/, "", line); sub(/[ \t]*#.*$/, "", line); sub(/[ \t]+[!;@].*$/, "", line)
      instruction[++count] = at; text[count] = line; targets[count] = ""
      if (line ~ /^loop([ \t]|$)/) printf "a loop, at %.0f: %s\n", at, line  # (WebAssembly'"'"'s)
      while (match(line, /(0x)?[0-9a-f]+ <[^>]*>/)) {
        t = substr(line, RSTART, RLENGTH); line = substr(line, RSTART + RLENGTH)
        name = t; sub(/^[^<]*</, "", name); sub(/>$/, "", name)
        base = name; sub(/\+0x[0-9a-f]+$/, "", base); sub(/@plt$/, "", base)
        targets[count] = targets[count] " " sprintf("%.0f", hex(substr(t, 1, index(t, " ") - 1))) "=" base
      }
      if (text[count] ~ /^(mov|l32r|ldr|lea|mova)/ && targets[count] != "") pool[count] = 1
    }
    END {
      if (count == 0) exit
      first = instruction[1]; last = instruction[count]; data = last + 1
      for (i = 1; i <= count; i++) if (i in pool) {
        split(substr(targets[i], 2), pair, "="); if (pair[1] + 0 > first && pair[1] + 0 < data) data = pair[1] + 0
      }
      for (i = 1; i <= count && instruction[i] < data; i++) {
        if (i in relocated) {
          if (!(i in reloc_label)) continue
          label = reloc_label[i]; name = bare(label)
          if (name == f || name == "_" f || name == "." f) continue  # (MIPS'"'"'s global pointer, from dysize'"'"'s address)
          t = (name in own) ? own[name] : 0
          if (label ~ /\+0x[0-9a-f]+$/) { offset = label; sub(/^.*\+0x/, "", offset); t += hex(offset) }
          if (!(name in own) && !(name ~ /^\.text/)) continue
          list[1] = sprintf("%.0f", t) "=" f; m = 1
        } else {
          m = split(substr(targets[i], 2), list, " ")
        }
        for (j = 1; j <= m; j++) {
          split(list[j], pair, "="); t = pair[1] + 0
          if (t >= first && t <= last) {
            if (t <= instruction[i] && loops(i, t)) printf "a branch backward, a loop, at %x to %x: %s\n", instruction[i] - first, t - first, text[i]
          } else if (!allowed(pair[2])) {
            printf "a call or jump out of its body, at %x: %s\n", instruction[i] - first, text[i]
          }
        }
      }
    }'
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
  winding=""
  [ -n "$inlined" ] || winding=$(not_straight "$lib" | sort -u)
  if [ -z "$body" ]; then
    echo "FAIL  $(basename "$lib"): no $function found"; fail=1
  elif [ -n "$divides" ]; then
    echo "FAIL  $(basename "$lib"): $function divides:"; echo "$divides"; fail=1
  elif [ -n "$winding" ]; then
    echo "FAIL  $(basename "$lib"): $function is not straight-line code:"; echo "$winding"; fail=1
  elif [ -n "$inlined" ] && grep -q '<dysize' <<<"$body"; then
    echo "FAIL  $(basename "$lib"): $function still calls dysize:"; grep '<dysize' <<<"$body"; fail=1
  else
    echo "ok    $(basename "$lib"): $function: $(wc -l <<<"$code") instructions, no division${inlined:+, dysize inlined}${inlined:-, straight-line}"
  fi
done
exit $fail
