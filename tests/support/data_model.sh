#!/usr/bin/env bash
# The data model of the compiler's target, by the widths that it gives
# int, long and pointers (its predefined __SIZEOF_*__): ILP32, LP64, LLP64,
# ILP64 or IP16, else I<int>L<long>P<pointer> in bytes. The ABI baseline
# of a build is abi/MODEL.abi (libraries.abi, scripts/abi-baseline).
#   data_model.sh COMPILER [FLAGS...]
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
macros=$(timeout 60 "$@" -dM -E -x c /dev/null)
width() { sed -n "s/^#define __SIZEOF_$1__ \([0-9]*\)\$/\1/p" <<<"$macros"; }
int=$(width INT) long=$(width LONG) pointer=$(width POINTER)
[ -n "$int" ] && [ -n "$long" ] && [ -n "$pointer" ] \
  || { echo "data_model.sh: $1 gives no __SIZEOF_INT__, __SIZEOF_LONG__ or __SIZEOF_POINTER__" >&2; exit 1; }
case $int/$long/$pointer in
  4/4/4) echo ILP32 ;;
  4/8/8) echo LP64 ;;
  4/4/8) echo LLP64 ;;
  8/8/8) echo ILP64 ;;
  2/4/2) echo IP16 ;;
  *) echo "I${int}L${long}P${pointer}" ;;
esac
