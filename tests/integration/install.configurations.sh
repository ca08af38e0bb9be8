#!/usr/bin/env bash
# How a fresh Ninja Multi-Config build installs: a relative prefix
# completely; Runtime the shared library alone, Development the rest;
# Release and Debug side by side in one prefix, each consumer linking its
# own; find_package's components, an unknown one named.
#   install.configurations.sh SOURCE_DIR C_COMPILER CXX_COMPILER [TOOLCHAIN_FILE]
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
src=$1 cc=$2 cxx=$3 toolchain=${4:-}
for tool in ninja readelf pkg-config; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
here=$(cd "$(dirname "$0")/../support/consumer" && pwd)
want=$days
version=$(project_version "$src")
make_work
cd "$work"
args=(-G "Ninja Multi-Config" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx")
[ -n "$toolchain" ] && args+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")
run() { timeout 300 "$@" >>"$work/log" 2>&1 || { tail -n 40 "$work/log"; echo "FAIL  $*"; exit 1; }; }

# (Without the tests, which install nothing.)
run cmake -S "$src" -B build "${args[@]}" -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_TESTING=OFF \
  -DDYSIZE_BUILD_EXAMPLES=OFF -DDYSIZE_BUILD_BENCH=OFF
for config in Release Debug; do run cmake --build build --config "$config"; done
files() { (cd "$1" && find . ! -type d | sed 's|^\./||' | sort | tr '\n' ' '); }

# A relative prefix is taken from the directory that the install runs in.
run cmake --install build --config Release --prefix relative
listed() { installed_files elf "$1" lib Release "$version" | tr '\n' ' '; }
check "a relative prefix installs every file, the pkg-config files and the manual page too" \
  test "$(files relative)" = "$(listed all)"
check "its pkg-config file finds the prefix" \
  test "$(PKG_CONFIG_PATH=$work/relative/lib/pkgconfig pkg-config --variable=libdir dysize \
          | xargs realpath)" = "$work/relative/lib"

run cmake --install build --config Release --component Runtime --prefix runtime
run cmake --install build --config Release --component Development --prefix development
check "the Runtime component is the shared library: $(files runtime)" \
  test "$(files runtime)" = "$(listed Runtime)"
check "the Development component is the rest, without the shared library" \
  test "$(files development)" = "$(listed Development)"

run cmake --install build --config Release --prefix both
run cmake --install build --config Debug --prefix both
for config in Release Debug; do
  lower=$(tr '[:upper:]' '[:lower:]' <<<"$config")
  suffix=""; [ $config = Debug ] && suffix=d
  imports=$(grep -o 'IMPORTED_LOCATION_[A-Z]* "[^"]*"' "both/lib/cmake/dysize/dysizeTargets-$lower.cmake" \
            | sed 's|.*/||; s|"||' | sort | tr '\n' ' ')
  own=$(printf '%s\n' "libdysize$suffix.a" "libdysize$suffix.so.$version" "libdysize_p$suffix.a" | sort | tr '\n' ' ')
  check "$config: its imports name its own files: $imports" test "$imports" = "$own"
  recorded=$(readelf -p .GCC.command.line "both/lib/libdysize$suffix.so.$version" 2>/dev/null || true)
  if [ $config = Release ]; then
    check "$config: libdysize$suffix.so.$version is the optimized build" grep -q -- ' -O3' <<<"$recorded"
  else
    # (Debug adds no -O of its own; CXXFLAGS from the environment may.)
    check "$config: libdysize$suffix.so.$version is the Debug build, without Release's -O3" \
      bash -c "! grep -q -- ' -O3' <<<'$recorded'"
  fi
done
run cmake -S "$here" -B consumer "${args[@]}" -DCMAKE_PREFIX_PATH="$work/both"
for config in Release Debug; do
  run cmake --build consumer --config "$config"
  suffix=""; [ $config = Debug ] && suffix=d
  check "$config: a consumer needs libdysize$suffix.so.1" \
    grep -q "NEEDED.*\[libdysize$suffix\.so\.1\]" <<<"$(readelf -d "consumer/$config/c_dysize")"
  out=$("${emulator[@]}" "consumer/$config/c_dysize" 2>&1) || out="$out (exit status $?)"
  check "$config: the consumer prints the days" test "$out" = "$want"
done

mkdir components
cat >components/CMakeLists.txt <<'CMAKE'
cmake_minimum_required(VERSION 3.18...3.31)
project(components LANGUAGES C)
find_package(dysize 1.0 REQUIRED COMPONENTS ${WANT})
CMAKE
for want in "shared static profiled" "static bogus"; do
  status=0
  timeout 120 cmake -S components -B "components/build-${want// /-}" -DCMAKE_PREFIX_PATH="$work/both" \
    -DCMAKE_C_COMPILER="$cc" ${toolchain:+-DCMAKE_TOOLCHAIN_FILE="$toolchain"} "-DWANT=${want// /;}" \
    >components.log 2>&1 || status=$?
  if [ "$want" = "static bogus" ]; then
    check "find_package with an unknown component fails and names it in one sentence" \
      bash -c "[ $status -ne 0 ] && grep -qF \
        \"dysize has no component 'bogus': its components are shared (dysize::dysize), static\"" \
      <<<"$(tr -s ' \n' ' ' <components.log)"
  else
    check "find_package with the components $want" test $status -eq 0
  fi
done
exit $fail
