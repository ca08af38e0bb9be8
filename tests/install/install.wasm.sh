#!/usr/bin/env bash
# A wasm32 install: exactly installed.txt's files; a CMake project with the
# toolchain file finds the archive (no dysize_p); the docs' command line
# and pkg-config link; the programs print the days under node.
#   install.wasm.sh BUILD_DIR TOOLCHAIN_FILE C_COMPILER [TARGET_OPTION]
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
build=$1 toolchain=$2; shift 2
cc=("$@")
consumer=$(cd "$(dirname "$0")/../support/consumer" && pwd)
exe=${DYSIZE_EXE_SUFFIX:-}
make_work wasm-install
prefix=$work/prefix
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
config=$(cached CMAKE_BUILD_TYPE) config=${config:-RelWithDebInfo}
read -ra c_flags <<<"$(cached CMAKE_C_FLAGS)"
cc+=(${c_flags[@]+"${c_flags[@]}"})
version=$(project_version "$(dirname "$0")/../..")
# (emcc's optimizer needs the node modules of Debian's emscripten, which a
# node from elsewhere finds where NODE_PATH says: the docs say so.)
if [[ $(basename "${cc[0]}") == em* ]]; then
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
fi

timeout 120 cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 \
  || { cat "$work/install.log"; echo "FAIL  cmake --install"; exit 1; }
expected=$(installed_files wasm all lib "$config" "$version")
present=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
check "installs the $(wc -l <<<"$expected") files of tests/support/installed.txt for wasm" \
  test "$present" = "$expected"
[ "$present" = "$expected" ] || diff <(echo "$expected") <(echo "$present") || true

runs() {  # runs NAME PROGRAM: PROGRAM prints the days under node
  local out
  out=$(timeout 60 "${emulator[@]}" "$2" 2>&1) || out="$out (exit status $?)"
  check "$1 prints the days" test "$out" = "$days"
  [ "$out" = "$days" ] || echo "$out"
}

if timeout 300 cmake -S "$consumer" -B "$work/cmake" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
     -DCMAKE_C_FLAGS="$(cached CMAKE_C_FLAGS)" -DCMAKE_CXX_FLAGS="$(cached CMAKE_CXX_FLAGS)" -DCMAKE_PREFIX_PATH="$prefix" >"$work/cmake.log" 2>&1 \
   && timeout 300 cmake --build "$work/cmake" >>"$work/cmake.log" 2>&1; then
  echo "ok    a find_package(dysize) project builds with $(basename "$toolchain")"
  for t in dysize dysize_static; do
    runs "find_package: C linked to dysize::$t" "$work/cmake/c_$t$exe"
    runs "find_package: C++ linked to dysize::$t" "$work/cmake/cxx_$t$exe"
  done
  check "find_package: no dysize::dysize_p (no profiler here)" test ! -e "$work/cmake/c_dysize_p$exe"
else
  cat "$work/cmake.log"; echo "FAIL  a find_package(dysize) project builds"; fail=1
fi

if timeout 120 "${cc[@]}" -I"$prefix/include" "$consumer/days.c" -o "$work/plain$exe" -L"$prefix/lib" -ldysize \
     >"$work/plain.log" 2>&1; then
  runs "the docs' command line: -I, -L, -ldysize" "$work/plain$exe"
else
  cat "$work/plain.log"; echo "FAIL  a C program built by the docs' command line"; fail=1
fi
if flags=$(PKG_CONFIG_PATH=$prefix/lib/pkgconfig pkg-config --cflags --libs dysize) \
   && timeout 120 "${cc[@]}" "$consumer/days.c" -o "$work/pc$exe" $flags >"$work/pc.log" 2>&1; then
  runs "pkg-config: C linked with $flags" "$work/pc$exe"
else
  cat "$work/pc.log" 2>/dev/null || true; echo "FAIL  a C program built with pkg-config dysize"; fail=1
fi
exit $fail
