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
exit $fail
