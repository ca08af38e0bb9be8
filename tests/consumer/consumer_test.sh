#!/usr/bin/env bash
# Installs the build into a fresh prefix and builds programs of a user's
# against it, with find_package and with pkg-config alone; each must run
# and print the right day counts.
#   consumer_test.sh BUILD_DIR C_COMPILER CXX_COMPILER [TOOLCHAIN_FILE [TARGET_OPTION]]
# TARGET_OPTION is what tells the compilers the toolchain file's target
# (clang's --target), where they do not know it.
# The programs run through $DYSIZE_EMULATOR, if set.
set -euo pipefail
build=$1 cc=$2 cxx=$3 toolchain=${4:-} target=${5:-}
# shellcheck disable=SC2206  # the emulator's command line, split at spaces
emulator=(${DYSIZE_EMULATOR:-})
here=$(cd "$(dirname "$0")" && pwd)
want=$'1900 365\n2000 366\n2024 366\n-400 366'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

fail=0
run() {  # run NAME PROGRAM: the program must print the expected days
  local out
  out=$("${emulator[@]}" "$2") || out="$out (exit status $?)"
  if [ "$out" = "$want" ]; then echo "ok    $1"; else echo "FAIL  $1: printed $(printf %q "$out")"; fail=1; fi
}

# find_package, from a project outside this tree.
args=(-DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx")
[ -n "$toolchain" ] && args+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")
cmake -S "$here" -B "$work/consumer" "${args[@]}" >/dev/null
cmake --build "$work/consumer" -j "$(nproc)" >/dev/null
for t in dysize dysize_static dysize_p; do
  for lang in c cxx; do run "find_package: $lang linked to dysize::$t" "$work/consumer/${lang}_$t"; done
done

# pkg-config alone.
export PKG_CONFIG_PATH
PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name dysize.pc)")
target_option=()
[ -n "$target" ] && target_option=("$target")
libdir=$(pkg-config --variable=libdir dysize)
# shellcheck disable=SC2046  # pkg-config prints several flags
"$cc" "${target_option[@]}" "$here/days.c" -o "$work/pc_shared" $(pkg-config --cflags --libs dysize) -Wl,-rpath,"$libdir"
run "pkg-config: dysize" "$work/pc_shared"
# shellcheck disable=SC2046
"$cc" "${target_option[@]}" -static "$here/days.c" -o "$work/pc_static" $(pkg-config --static --cflags --libs dysize) \
  || { echo "FAIL  pkg-config --static: does not link"; fail=1; }
[ -x "$work/pc_static" ] && run "pkg-config --static: dysize" "$work/pc_static"
# shellcheck disable=SC2046
"$cxx" "${target_option[@]}" "$here/days.cpp" -o "$work/pc_profiled" $(pkg-config --cflags --libs dysize_p)
run "pkg-config: dysize_p" "$work/pc_profiled"

exit $fail
