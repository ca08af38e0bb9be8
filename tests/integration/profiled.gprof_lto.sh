#!/usr/bin/env bash
# The profiled library keeps its count under LTO: -pg -O2 programs against
# dysize::dysize_p, in a parent with CMAKE_INTERPROCEDURAL_OPTIMIZATION and
# against an install built with a distribution's LTO flags, show gprof
# exactly their calls of dysize (profiled.gprof.sh).
#   profiled.gprof_lto.sh SOURCE_DIR C_COMPILER CXX_COMPILER GPROF [TOOLCHAIN_FILE]
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
src=$1 cc=$2 cxx=$3 gprof=$4 toolchain=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
make_work
args=(-DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Release)
[ -n "$toolchain" ] && args+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")
lto=(-DCMAKE_C_FLAGS="-flto=auto -ffat-lto-objects" -DCMAKE_CXX_FLAGS="-flto=auto -ffat-lto-objects")
if ! timeout 300 cmake -S "$src" -B "$work/dysize" "${args[@]}" "${lto[@]}" -DBUILD_TESTING=OFF \
       -DDYSIZE_BUILD_EXAMPLES=OFF -DDYSIZE_BUILD_BENCH=OFF >"$work/dysize.log" 2>&1 \
   || ! timeout 300 cmake --build "$work/dysize" -j "$(nproc)" >>"$work/dysize.log" 2>&1 \
   || ! timeout 60 cmake --install "$work/dysize" --prefix "$work/prefix" >>"$work/dysize.log" 2>&1; then
  cat "$work/dysize.log"; echo "FAIL  dysize does not build and install with LTO flags"; exit 1
fi

skipped=0
for how in embedded installed; do
  if [ $how = embedded ]; then
    # (CMake's IPO archives clang's objects with llvm-ar, which may be missing.)
    if grep -q clang <<<"$("$cc" --version 2>/dev/null)" && [ -z "$(compgen -c llvm-ar)" ]; then
      echo "skip  embedded: CMake's interprocedural optimization with clang needs llvm-ar (Debian: llvm)"
      skipped=1; continue
    fi
    way=(-DDYSIZE_SOURCE_DIR="$src" -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON)
  else
    way=(-DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_C_FLAGS=-flto -DCMAKE_EXE_LINKER_FLAGS=-flto)
  fi
  dir=$work/$how
  if ! timeout 300 cmake -S "$here/profiled.gprof_lto" -B "$dir" "${args[@]}" "${way[@]}" >"$dir.log" 2>&1 \
     || ! timeout 300 cmake --build "$dir" -j "$(nproc)" >>"$dir.log" 2>&1; then
    cat "$dir.log"; echo "FAIL  $how: the profiled program does not build"; fail=1; continue
  fi
  echo "== $how, ${way[*]:1}"
  if timeout 300 "$here/../binary/profiled.gprof.sh" ${DYSIZE_GPROF_COUNT_UNCHECKED:+--count-unchecked} \
       "$dir/gprof_caller${DYSIZE_EXE_SUFFIX:-}" "$gprof" 'count_days|main'; then
    echo "ok    $how: gprof counts every call of dysize"
  else
    status=$?
    if [ $status -eq 77 ]; then skipped=1; continue; fi
    echo "FAIL  $how: gprof's count (status $status)"; fail=1
  fi
done
[ $fail -eq 0 ] || exit 1
[ $skipped -eq 0 ] || exit 77
