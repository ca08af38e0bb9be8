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

# ... and those of the core that the build's record names ($DYSIZE_ROW:
# its DYSIZE_CORE, else the build's own; DYSIZE_FLOAT_ABI; Arch), by the
# architectures' published facts, whatever the compiler was told, as the
# family's file (tests/support/firmware/family/$DYSIZE_FAMILY.sh) reads them.
if [ -n "${DYSIZE_ROW:-}" ]; then
  src=$(cd "$(dirname "$0")/../.." && pwd)
  record() { bash -c 'source "$1/scripts/lib.sh" && field "$2" "$3"' - "$src" "$DYSIZE_ROW" "$1"; }
  core=$(record Cache | sed -n 's/^DYSIZE_CORE=//p')
  core=${core:-$DYSIZE_CORE}
  float=$(record Cache | sed -n 's/^DYSIZE_FLOAT_ABI=//p')
  attrs=$({ "$readelf" -A "$lib"; "$readelf" -h "$lib"; } 2>/dev/null | sed 's/^ *//; s/  */ /g' | sort -u)
  has() { grep -qxF -- "$1" <<<"$attrs"; }
  family_file=$src/tests/support/firmware/family/${DYSIZE_FAMILY:-}.sh
  if [ -f "$family_file" ]; then
    source "$family_file"
    family_check_core "$core" "${float:-soft}" "$(record Arch)"
  else
    check "build $DYSIZE_ROW's family has a file that reads its core's attributes ($family_file)" false
  fi
fi
exit $fail
