#!/usr/bin/env bash
# dysize's source, compiled for wasm32 at every optimization level (-O0 to
# -O3, -Os, -Oz), holds no division or remainder
# (libraries.no_division.sh); a textbook leap test
# (wasm.no_division/textbook.c) compiled the same way does, and the check
# says so, so that it would see one in dysize.
#   wasm.no_division.sh SOURCE_DIR CXX_COMPILER [TARGET_OPTION]
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
src=$1 cxx=$2; shift 2
make_work wasm-division
for level in -O0 -O1 -O2 -O3 -Os -Oz; do
  timeout 60 "$cxx" "$@" "$level" -fno-exceptions -I"$src/include" -c "$src/calendar/dysize.cpp" \
    -o "$work/dysize$level.o"
  check "dysize.cpp at $level divides by nothing" \
    timeout 60 "$(dirname "$0")/libraries.no_division.sh" "$work/dysize$level.o"
  timeout 60 "$cxx" "$@" "$level" -x c -c "$(dirname "$0")/wasm.no_division/textbook.c" \
    -o "$work/dividing$level.o"
  status=0
  out=$(timeout 60 "$(dirname "$0")/libraries.no_division.sh" "$work/dividing$level.o") || status=$?
  check "the textbook leap test at $level is seen to divide" \
    bash -c '[ "$1" -eq 1 ] && grep -Eq "i32\.(rem|div)_[su]" <<<"$2"' - "$status" "$out"
done
exit $fail
