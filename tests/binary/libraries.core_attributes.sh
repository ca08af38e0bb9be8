#!/usr/bin/env bash
# The library's objects carry the ELF attributes of the build's core and
# calling convention, whatever flags its user added: those of an empty
# source compiled with the core's options.
#   libraries.core_attributes.sh COMPILER LIBRARY OPTION...
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
cc=$1 lib=$2; shift 2
readelf=${READELF:-readelf}
make_work
echo 'int core_reference;' >"$work/reference.c"
"$cc" "$@" -c "$work/reference.c" -o "$work/reference.o"
attributes() {
  { "$readelf" -A "$1"; "$readelf" -h "$1"; } 2>/dev/null \
    | grep -E '^ *(Tag_CPU_arch|Tag_CPU_arch_profile|Tag_ARM_ISA_use|Tag_THUMB_ISA_use|Tag_FP_arch|Tag_ABI_VFP_args|Tag_RISCV_arch|Flags):' \
    | sed 's/^ *//; s/  */ /g' | sort -u
}
want=$(attributes "$work/reference.o")
got=$(attributes "$lib")
check "$(basename "$lib") is built for $*: ${want//$'\n'/; }" test -n "$want" -a "$got" = "$want"
[ "$got" = "$want" ] || diff <(echo "$want") <(echo "$got") || true

# ... and those of the core that the build's row names ($DYSIZE_ROW), by
# the architectures' published facts, whatever the compiler was told: ARM's
# architecture of each Cortex-M core and its float ABI, the extensions of a
# RISC-V ISA string, AVR's core family of each MCU, the LX106's machine.
if [ -n "${DYSIZE_ROW:-}" ]; then
  attrs=$({ "$readelf" -A "$lib"; "$readelf" -h "$lib"; } 2>/dev/null | sed 's/^ *//; s/  */ /g' | sort -u)
  has() { grep -qxF -- "$1" <<<"$attrs"; }
  core=${DYSIZE_ROW%-hard}
  case $core in
    cortex-m*)
      arch=$(awk -v c="$core" '$1 == c {print $2}' <<'CORES'
cortex-m0 v6S-M
cortex-m0plus v6S-M
cortex-m3 v7
cortex-m4 v7E-M
cortex-m7 v7E-M
cortex-m23 v8-M.baseline
cortex-m33 v8-M.mainline
cortex-m55 v8.1-M.mainline
CORES
)
      check "$(basename "$lib"): Tag_CPU_arch: ${arch:-(no architecture known for $core)}, $core's, as build $DYSIZE_ROW's row names" \
        has "Tag_CPU_arch: $arch"
      if [ "$core" != "$DYSIZE_ROW" ]; then
        check "$(basename "$lib"): floats in VFP registers, as the -hard of build $DYSIZE_ROW says" has "Tag_ABI_VFP_args: VFP registers"
      else
        check "$(basename "$lib"): floats as the base ABI passes them, as build $DYSIZE_ROW says (no -hard)" \
          bash -c '! grep -q "^Tag_ABI_VFP_args:" <<<"$1"' - "$attrs"
      fi ;;
    rv32*)
      # The single-letter extensions of Tag_RISCV_arch ("rv32i2p1_m2p0_c2p0": i m c).
      isa=$(sed -n 's/^Tag_RISCV_arch: "rv32\(.*\)"$/\1/p' <<<"$attrs" | tr '_' '\n' \
        | sed -n 's/^\([a-z]\)[0-9].*/\1/p' | sort | paste -sd' ' -)
      named=$(grep -o . <<<"${core#rv32}" | sort | paste -sd' ' -)
      check "$(basename "$lib"): the extensions $named, which build $DYSIZE_ROW's row names (it has: ${isa:-none})" \
        test "$isa" = "$named"
      check "$(basename "$lib"): the soft-float ABI, as $core has no F or D" \
        bash -c '! grep -Eq "^Flags: .*(single|double|quad)-float" <<<"$1"' - "$attrs" ;;
    atmega*)
      family=$(awk -v c="$core" '$1 == c {print $2}' <<'MCUS'
atmega328p avr:5
atmega2560 avr:6
MCUS
)
      check "$(basename "$lib"): the AVR core family ${family:-(none known for $core)}, $core's, as build $DYSIZE_ROW's row names" \
        grep -q "^Flags: .*${family:-none}," <<<"$attrs" ;;
    lx106)
      check "$(basename "$lib"): Tensilica Xtensa code, the LX106's, as build $DYSIZE_ROW's row names" \
        has "Machine: Tensilica Xtensa Processor" ;;
    *) check "build $DYSIZE_ROW's row names a core that this check knows" false ;;
  esac
fi
exit $fail
