#!/usr/bin/env bash
# The built libraries' ELF: the class, byte order and machine of REFERENCE
# (an object of the build's compiler and flags), the one exported symbol,
# what the shared library needs, its hardening, which library calls the
# profiler's HOOK, and the exported symbol's version.
#   libraries.elf.sh REFERENCE PROCESSOR HOOK SONAME libdysize.so libdysize.a libdysize_p.a [OBJECTS]
# OBJECTS: the shared library's objects, separated by colons.
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
reference=$1 machine=$2 hook=$3 soname=$4 so=$5 archive=$6 profiled=$7 objects=${8:-}
nm=${NM:-nm} objdump=${OBJDUMP:-objdump}


# Defined symbols of default visibility, a name a line (POWER puts
# "[<localentry>: 8]" before the section).
exported() { readelf -sW "$1" | awk 'NF >= 8 && $(NF-1) != "UND" && $5 != "LOCAL" && $6 == "DEFAULT" {print $NF}' | sort -u; }
# (llvm-objdump 14 names AArch64's bti c by its encoding, hint #34.)
entry_insn() {
  "$objdump" -d --no-show-raw-insn "$1" \
    | awk '/<dysize>:/ && !seen {getline; print ($2 == "hint" && $3 == "#34") ? "bti" : $2; seen = 1}'
}

kind() {
  readelf -h "$1" | awk -F': *' '/^ *Class:/ {c = $2} /^ *Data:/ {d = $2} /^ *Machine:/ {print c ", " d ", " $2}' | sort -u
}
want=$(kind "$reference")
[ -n "$want" ] || { echo "FAIL  the reference object $reference has no ELF header"; exit 1; }
for f in "$so" "$archive" "$profiled"; do
  got=$(kind "$f")
  check "$(basename "$f"): $want (it is '${got//$'\n'/; }')" test "$got" = "$want"
done

# ... and what the build's row targets ($DYSIZE_ROW, $DYSIZE_ROW_ARCH: its
# Debian architecture), from dpkg's tables of architectures, whatever the
# compiler made: the class, byte order and machine, and the ABI's flags.
if [ -n "${DYSIZE_ROW_ARCH:-}" ]; then
  what() { timeout 60 dpkg-architecture -a "$DYSIZE_ROW_ARCH" -q "$1" 2>/dev/null; }
  if ! cpu=$(what DEB_HOST_ARCH_CPU); then
    check "dpkg-architecture (dpkg-dev) tells what build ${DYSIZE_ROW:-}'s architecture $DYSIZE_ROW_ARCH is" false
  else
    bits=$(what DEB_HOST_ARCH_BITS) endian=$(what DEB_HOST_ARCH_ENDIAN) abi=$(what DEB_HOST_ARCH_ABI)
    # readelf's names of the ELF machines of dpkg's processors.
    machine_name=$(awk -v c="$cpu" '$1 == c {$1 = ""; sub(/^ /, ""); print}' <<'MACHINES'
amd64 Advanced Micro Devices X86-64
i386 Intel 80386
arm64 AArch64
arm ARM
s390x IBM S/390
ppc64el PowerPC64
ppc64 PowerPC64
powerpc PowerPC
riscv64 RISC-V
mips MIPS R3000
mipsel MIPS R3000
mips64 MIPS R3000
mips64el MIPS R3000
mipsr6el MIPS R3000
mips64r6el MIPS R3000
m68k MC68000
hppa HPPA
sparc64 Sparc v9
alpha Alpha
sh4 Renesas / SuperH SH
loong64 LoongArch
MACHINES
)
    [ -n "$machine_name" ] || machine_name="(no ELF machine known for $cpu)"
    row="ELF$bits, 2's complement, $endian endian, $machine_name"
    # The flags that the ABI implies, each "word" that must be in readelf's
    # Flags, or "-word" that must not.
    flags=""
    case $cpu in
      arm) if [ "$abi" = eabihf ]; then flags="hard-float -soft-float"; else flags="soft-float -hard-float"; fi ;;
      mips*) if [ "$abi" = abi64 ]; then flags="-o32"; else flags="o32"; fi
             if [[ $cpu == *r6* ]]; then flags+=" mips${bits}r6"; else flags+=" -mips32r6 -mips64r6"; fi ;;
      ppc64el) flags="abiv2" ;;
      ppc64) flags="abiv1" ;;
      riscv64) flags="double-float" ;;
    esac
    for f in "$so" "$archive" "$profiled"; do
      got=$(kind "$f")
      check "$(basename "$f"): $row, as build ${DYSIZE_ROW:-}'s row targets $DYSIZE_ROW_ARCH (it is '${got//$'\n'/; }')" \
        test "$got" = "$row"
    done
    # (An object's flags say less than a linked file's: the shared library's
    # are read, and where ARM's objects say their float ABI in attributes,
    # those of the archives.)
    header=$(readelf -h "$so" | sed -n 's/^ *Flags: *//p')
    f=$so
    for flag in $flags; do
      if [ "${flag#-}" = "$flag" ]; then
        check "$(basename "$f"): $flag in its flags, as $DYSIZE_ROW_ARCH's ABI has (they are '$header')" grep -qw -- "$flag" <<<"$header"
      else
        check "$(basename "$f"): no ${flag#-} in its flags, as $DYSIZE_ROW_ARCH's ABI has not (they are '$header')" \
          bash -c '! grep -qw -- "$1" <<<"$2"' - "${flag#-}" "$header"
      fi
    done
    if [ "$cpu" = arm ]; then
      for f in "$archive" "$profiled"; do
        vfp=$(readelf -A "$f" | sed -n 's/^ *Tag_ABI_VFP_args: *//p' | sort -u)
        if [ "$abi" = eabihf ]; then
          check "$(basename "$f"): its objects pass floats in VFP registers, as armhf's ABI does (Tag_ABI_VFP_args: '$vfp')" \
            test "$vfp" = "VFP registers"
        else
          check "$(basename "$f"): its objects pass floats as the base ABI does, as $DYSIZE_ROW_ARCH's does (Tag_ABI_VFP_args: '$vfp')" \
            test -z "$vfp"
        fi
      done
    fi
  fi
fi

check "libdysize.so exports only dysize, in the version node DYSIZE_1.0" \
  test "$("$nm" -D --defined-only "$so" | awk '$2 != "A" {print $3}')" = "dysize@@DYSIZE_1.0"
check "libdysize.so defines the one version node DYSIZE_1.0" \
  test "$("$nm" -D --defined-only "$so" | awk '$2 == "A" {sub(/@.*/, "", $3); print $3}')" = "DYSIZE_1.0"
check "libdysize.a defines only dysize" test "$(exported "$archive")" = dysize
check "libdysize_p.a defines only dysize" test "$(exported "$profiled")" = dysize
dynamic=$(readelf -d "$so")
got=$(sed -n 's/.*Library soname: \[\(.*\)\]$/\1/p' <<<"$dynamic")
check "SONAME is $soname (it is '$got')" test "$got" = "$soname"
check "needs nothing but the C library" \
  bash -c "! grep NEEDED | grep -v 'Shared library: \[libc.so.6\]'" <<<"$dynamic"

check "libdysize_p.a calls $hook" grep -Eq "^ +U $hook$" <<<"$("$nm" "$profiled")"
check "libdysize.a has no $hook" bash -c "! grep -qw $hook" <<<"$("$nm" "$archive")"
check "libdysize.so has no $hook" bash -c "! grep -qw $hook" <<<"$("$nm" -D "$so")"

if [[ $machine == mips* ]]; then
  # GNU ld makes no RELRO segment on MIPS (every one of its processors): .dynamic is read-only in the
  # text segment, and the GOT holds only what the loader fills in.
  writable=$(readelf -SW "$so" | sed -n 's/^ *\[ *[0-9]*\] //p' | awk '$7 ~ /W/ {print $1}' | tr '\n' ' ')
  check "no RELRO on MIPS: the one writable section is the loader's GOT ($writable)" test "$writable" = ".got "
else
  check "full RELRO: GNU_RELRO" grep -q GNU_RELRO <<<"$(readelf -lW "$so")"
fi
check "full RELRO: BIND_NOW" grep -Eq 'BIND_NOW|Flags: NOW' <<<"$dynamic"
check "non-executable stack" grep -Eq 'GNU_STACK.* RW +0x' <<<"$(readelf -lW "$so")"
check "no text relocations" bash -c '! grep -q TEXTREL' <<<"$dynamic"
# The options the code was compiled with (under gcc's LTO, the objects'
# own section holds them).
recorded=$(readelf -p .GCC.command.line "$so" 2>/dev/null || true)
IFS=: read -ra object_list <<<"$objects"
for o in "${object_list[@]}"; do
  recorded+=$(readelf -p .GCC.command.line -p .gnu.lto_.opts "$o" 2>/dev/null || true)
done
# The stack protector in force is the last of its switches
# (DYSIZE_STACK_PROTECTOR=none where the compiler has none for the target).
protectors=$(grep -o -E -- '-f(no-)?stack-protector[-a-z]*' <<<"$recorded" || true)
last=$(tail -n 1 <<<"$protectors")
if [ "${DYSIZE_STACK_PROTECTOR:-}" = none ]; then
  check "no stack protector, which the compiler has not for $machine (switches: '$(tr '\n' ' ' <<<"$protectors")')" \
    test -z "$protectors"
else
  check "built with -fstack-protector-strong in force (the last of '$(tr '\n' ' ' <<<"$protectors")')" \
    test "$last" = -fstack-protector-strong
fi
case $machine in
  i386|x86_64)
    check "built with -fcf-protection: IBT and SHSTK notes" \
      grep -q 'x86 feature: IBT, SHSTK' <<<"$(readelf -n "$so")"
    # x86-64's code takes endbr64, in an ELF32 file (x32) too.
    endbr=endbr64; [ "$machine" = x86_64 ] || endbr=endbr32
    check "dysize starts with $endbr" test "$(entry_insn "$so")" = "$endbr" ;;
  aarch64)
    check "built with -mbranch-protection=standard: BTI and PAC notes" \
      grep -q 'AArch64 feature: BTI, PAC' <<<"$(readelf -n "$so")"
    check "dysize starts with bti" test "$(entry_insn "$so")" = bti ;;
esac

exit $fail
