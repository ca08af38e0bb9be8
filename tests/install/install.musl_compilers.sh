#!/usr/bin/env bash
# A musl toolchain whose C++ compiler is glibc's is refused at configure,
# with the cause named: the build's toolchain file, with glibc's g++ for
# C++, as a user might write it.
#   install.musl_compilers.sh SOURCE_DIR TOOLCHAIN_FILE GLIBC_CXX
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
src=$1 toolchain=$2 cxx=$3
command -v "$cxx" >/dev/null || { echo "skipped: no $cxx, glibc's C++ compiler, to plant"; exit 77; }
make_work musl-compilers
printf 'include(%s)\nset(CMAKE_CXX_COMPILER %s)\n' "$toolchain" "$cxx" >"$work/glibc-cxx.cmake"
status=0
timeout 120 cmake -S "$src" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$work/glibc-cxx.cmake" -DBUILD_TESTING=OFF \
  -DDYSIZE_BUILD_BENCH=OFF >"$work/log" 2>&1 || status=$?
check "configuring with glibc's $cxx for C++ fails (status $status)" test "$status" -ne 0
check "and says that the C++ compiler is glibc's, not musl's" \
  grep -q "the CXX compiler, .*$cxx, is glibc's" <<<"$(tr -s ' \n' ' ' <"$work/log")"
[ "$fail" -eq 0 ] || cat "$work/log"
exit $fail
