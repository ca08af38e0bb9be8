#!/usr/bin/env bash
# What the built libraries are, checked with readelf, objdump and nm (the
# target's, from $OBJDUMP and $NM): the target's ELF class and machine, the
# one exported symbol, what the shared library needs, its hardening, and
# which library calls the profiler's hook, and the version of the exported
# symbol. Each failing check is named.
#   elf_check.sh PROCESSOR HOOK libdysize.so libdysize.a libdysize_p.a
# PROCESSOR: i386, x86_64, aarch64, arm, s390x, ppc64le, riscv64 or
# mips64el; HOOK: the profiler's entry hook on it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
machine=$1 hook=$2 so=$3 archive=$4 profiled=$5
nm=${NM:-nm} objdump=${OBJDUMP:-objdump}


# Defined symbols of default visibility, global or weak, one name a line.
# (The name is the last field and the section the one before it: POWER puts
# "[<localentry>: 8]" between the visibility and the section.)
exported() { readelf -sW "$1" | awk 'NF >= 8 && $(NF-1) != "UND" && $5 != "LOCAL" && $6 == "DEFAULT" {print $NF}' | sort -u; }
entry_insn() { "$objdump" -d --no-show-raw-insn "$1" | awk '/<dysize>:/ {getline; print $2; exit}'; }

case $machine in
  i386)    want_class=ELF32 want_machine="Intel 80386" ;;
  x86_64)  want_class=ELF64 want_machine="Advanced Micro Devices X86-64" ;;
  aarch64) want_class=ELF64 want_machine="AArch64" ;;
  arm)     want_class=ELF32 want_machine="ARM" ;;
  s390x)   want_class=ELF64 want_machine="IBM S/390" ;;
  ppc64le) want_class=ELF64 want_machine="PowerPC64" ;;
  riscv64) want_class=ELF64 want_machine="RISC-V" ;;
  mips64el) want_class=ELF64 want_machine="MIPS R3000" ;;
  *) echo "unknown machine $machine"; exit 2 ;;
esac

for f in "$so" "$archive" "$profiled"; do
  check "$(basename "$f"): $want_class $want_machine" \
    bash -c "readelf -h '$f' | grep -q 'Class: *$want_class' && readelf -h '$f' | grep -q 'Machine: *$want_machine'"
done

check "libdysize.so exports only dysize, in the version node DYSIZE_1.0" \
  test "$("$nm" -D --defined-only "$so" | awk '$2 != "A" {print $3}')" = "dysize@@DYSIZE_1.0"
check "libdysize.so defines the one version node DYSIZE_1.0" \
  test "$("$nm" -D --defined-only "$so" | awk '$2 == "A" {sub(/@.*/, "", $3); print $3}')" = "DYSIZE_1.0"
check "libdysize.a defines only dysize" test "$(exported "$archive")" = dysize
check "libdysize_p.a defines only dysize" test "$(exported "$profiled")" = dysize
# The SONAME is the file's name up to the major version: libdysize.so.1, or
# libdysized.so.1 in a Debug build.
soname=$(basename "$so" | sed 's/\(\.so\.[0-9]*\).*/\1/')
check "SONAME is $soname" bash -c "readelf -d '$so' | grep -qF 'Library soname: [$soname]'"
check "needs nothing but the C library" \
  bash -c "! readelf -d '$so' | grep NEEDED | grep -v 'Shared library: \[libc.so.6\]'"

check "libdysize_p.a calls $hook" bash -c "'$nm' '$profiled' | grep -Eq '^ +U $hook$'"
check "libdysize.a has no $hook" bash -c "! '$nm' '$archive' | grep -qw $hook"
check "libdysize.so has no $hook" bash -c "! '$nm' -D '$so' | grep -qw $hook"

if [ "$machine" = mips64el ]; then
  # GNU ld makes no RELRO segment on MIPS, which keeps .dynamic read-only
  # in the text segment. The one writable section is the GOT, holding only
  # the two entries that the dynamic loader itself fills in.
  writable=$(readelf -SW "$so" | sed -n 's/^ *\[ *[0-9]*\] //p' | awk '$7 ~ /W/ {print $1}' | tr '\n' ' ')
  check "no RELRO on MIPS: the one writable section is the loader's GOT ($writable)" test "$writable" = ".got "
else
  check "full RELRO: GNU_RELRO" bash -c "readelf -lW '$so' | grep -q GNU_RELRO"
fi
check "full RELRO: BIND_NOW" bash -c "readelf -d '$so' | grep -Eq 'BIND_NOW|Flags: NOW'"
check "non-executable stack" bash -c "readelf -lW '$so' | grep GNU_STACK | grep -Eq ' RW +0x'"
check "no text relocations" bash -c "! readelf -d '$so' | grep -q TEXTREL"
check "built with -fstack-protector-strong" \
  bash -c "readelf -p .GCC.command.line '$so' 2>/dev/null | grep -q -- -fstack-protector-strong"
# Against control-flow hijacking, what the processor has: on x86 indirect
# branch tracking and the shadow stack, on arm64 branch target
# identification and pointer authentication.
case $machine in
  i386|x86_64)
    check "built with -fcf-protection: IBT and SHSTK notes" \
      bash -c "readelf -n '$so' | grep -q 'x86 feature: IBT, SHSTK'"
    endbr=endbr${want_class#ELF}
    check "dysize starts with $endbr" test "$(entry_insn "$so")" = "$endbr" ;;
  aarch64)
    check "built with -mbranch-protection=standard: BTI and PAC notes" \
      bash -c "readelf -n '$so' | grep -q 'AArch64 feature: BTI, PAC'"
    check "dysize starts with bti" test "$(entry_insn "$so")" = bti ;;
esac

exit $fail
