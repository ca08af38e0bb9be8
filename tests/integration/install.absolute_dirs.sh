#!/usr/bin/env bash
# Configured afresh without GoogleTest (which it says turns the tests off),
# with absolute install directories, which the .pc files then name; a
# user's programs build against the install (tests/support/consumers.sh).
#   install.absolute_dirs.sh SOURCE_DIR C_COMPILER CXX_COMPILER [TOOLCHAIN_FILE [TARGET_OPTION]]
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
source "$(dirname "$0")/../support/needed.sh"
source "$(dirname "$0")/../support/consumers.sh"
src=$1 cc=$2 cxx=$3 toolchain=${4:-} target=${5:-}
if ! command -v pkg-config >/dev/null; then
  echo "skipped: pkg-config is not installed (Debian: pkgconf)"; exit 77
fi
want=$days
windows=${DYSIZE_WINDOWS:-} exe=${DYSIZE_EXE_SUFFIX:-}

make_work
cd "$work"  # (where the profiled programs write their gmon.out)
prefix=$work/prefix build=$work/build
toolchain_args=(-DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx")
[ -n "$toolchain" ] && toolchain_args+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")
cmake -S "$src" -B "$build" "${toolchain_args[@]}" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DDYSIZE_GOOGLETEST_SOURCE_DIR="$work/no-googletest" \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR="$prefix/lib" \
  -DCMAKE_INSTALL_INCLUDEDIR="$prefix/include/dysize-abs" >"$work/configure.log" 2>&1 \
  || { cat "$work/configure.log"; echo "FAIL  configure without GoogleTest"; exit 1; }
if grep -q 'the tests are off: GoogleTest' "$work/configure.log"; then
  echo "ok    without GoogleTest: configures, and says that the tests are off"
else
  echo "FAIL  without GoogleTest: configuring does not say that the tests are off"; fail=1
fi
cmake --build "$build" -j "$(nproc)" >"$work/build.log" 2>&1 \
  || { cat "$work/build.log"; echo "FAIL  build without GoogleTest"; exit 1; }
cmake --install "$build" >/dev/null
for pc in dysize dysize_p; do
  file=$prefix/lib/pkgconfig/$pc.pc
  if [ -f "$file" ] && grep -qx 'libdir=${prefix}/lib' "$file" \
     && grep -qx 'includedir=${prefix}/include/dysize-abs' "$file"; then
    echo "ok    absolute install directories: $pc.pc in lib/pkgconfig, with libdir and includedir"
  else
    echo "FAIL  absolute install directories: $pc.pc:"; find "$prefix" -name "$pc.pc" -exec cat {} +; fail=1
  fi
done
consumers
exit $fail
