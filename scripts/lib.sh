# Shared by the scripts: where the project is, and how its builds are made.
# shellcheck shell=bash
export LC_ALL=C  # tools' output is read in the C locale
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$jobs}

# Each build is a configure preset of CMakePresets.json, in build/NAME (the
# presets hold the compilers, toolchain files and sanitizer flags), with the
# tiers of tests that it runs: each tier in the builds where its result can
# differ, and nowhere twice (the tiers are ctest labels, listed in
# tests/CMakeLists.txt; docs/testing.md says why each build runs what).
builds="
x86_64        unit header binary install integration source
i386          unit header binary install integration
x86_64-clang  unit header binary install integration
i386-clang    unit header binary install integration
x86_64-asan   unit
i386-asan     unit
x86_64-tsan   unit
x86_64-lto    unit binary install
x86_64-debug  unit binary install
x86_64-musl   unit install
aarch64       unit binary
armhf         unit binary
s390x         unit binary
ppc64el       unit binary
riscv64       unit binary
armel         unit binary
mips64el      unit binary
mingw64       unit header binary install integration
mingw32       unit binary install integration
cortex-m0     unit binary install
cortex-m3     unit binary
cortex-m33    unit binary
cortex-m55    unit binary
cortex-m7     unit binary
cortex-m4-hard  unit binary
rv32imac      unit binary install
rv32i         unit binary
rv32ec        unit binary
"
# tiers NAME: the tiers that build NAME runs, as ctest's label expression.
tiers() {
  awk -v b="$1" '$1 == b {$1 = ""; sub(/^ /, ""); gsub(/ /, "|"); print "^(" $0 ")$"; found = 1}
                 END {exit !found}' <<<"$builds"
}
# workflow NAME: configures and builds build/NAME, and runs its tiers.
workflow() {
  local labels
  labels=$(tiers "$1") || { echo "scripts: no build named $1" >&2; return 2; }
  configure "$1" && (cd "$root" && cmake --build "build/$1") && run_tiers "$1" "$labels"
}
# run_tiers NAME REGEX: the tests of build/NAME whose tier REGEX matches;
# none at all is a failure.
run_tiers() { ctest --test-dir "$root/build/$1" --output-on-failure --no-tests=error -L "$2"; }
# configure NAME [CMAKE_ARGS...], build NAME [TARGET]: the first two steps
# alone, quietly: their output is shown when they fail, where the
# compiler's and CMake's errors are.
configure() { local p=$1; shift; quietly "configuring build/$p" in_root cmake --preset "$p" "$@"; }
in_root() { (cd "$root" && "$@"); }
build() { quietly "building build/$1" cmake --build "$root/build/$1" ${2:+--target "$2"}; }
quietly() {  # quietly WHAT COMMAND...
  local what=$1 log status=0; shift
  log=$(mktemp)
  "$@" >"$log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || { cat "$log"; echo "FAIL  $what (exit status $status)" >&2; }
  rm -f "$log"
  return "$status"
}
# configured NAME: build/NAME was configured to the end (a configure that
# failed leaves no build system behind it), so that it need not be again.
configured() { [ -f "$root/build/$1/build.ninja" ] || [ -f "$root/build/$1/Makefile" ]; }
