# Shared by the scripts: where the project is, and how its builds are made.
# shellcheck shell=bash
export LC_ALL=C  # tools' output is read in the C locale
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$jobs}

# The builds, the one list of them: each is a configure preset of
# CMakePresets.json, made in build/NAME (the presets say how: compilers,
# toolchain files, flags), and runs the tiers of tests whose results can
# differ in it (the tiers are ctest labels: docs/testing.md says what each
# checks, and why each build runs what it runs). ABI: abi/NAME.abi is the
# baseline of the build's shared library (scripts/abi-baseline). Loop: the
# builds of the quick loop, which scripts/check, scripts/build, bench/run
# and valgrind's run take, native and of scripts/deps' build set, with
# build, test and workflow presets of their own. source.builds_table
# checks that the presets and baselines are the table's.
builds="
# name          ABI  loop  tiers
# The reference build; source runs here alone, as it reads only the tree.
x86_64          abi  loop  unit header binary install integration source
# The other word size, and the library's first target.
i386            abi  loop  unit header binary install integration
# The other compiler family, at each word size.
x86_64-clang    -    -     unit header binary install integration
i386-clang      -    -     unit header binary install integration
# A sanitizer finds faults in what runs; what it builds is not what users get.
x86_64-asan     -    -     unit
i386-asan       -    -     unit
x86_64-tsan     -    -     unit
# Flags and the build type change the machine code and the installed
# files; integration builds afresh without them, as in x86_64.
x86_64-lto      -    -     unit binary install
x86_64-debug    -    -     unit binary install
# The C library: the tests that need no C++ runtime, at each word size.
x86_64-musl     -    -     unit install
i386-musl       -    -     unit install
# What the processor changes: behaviour, ELF, the ABI, division, gprof.
aarch64         abi  -     unit binary
armhf           abi  -     unit binary
s390x           abi  -     unit binary
ppc64el         abi  -     unit binary
riscv64         abi  -     unit binary
armel           abi  -     unit binary
mips64el        abi  -     unit binary
# The system: PE, the DLL, the Windows install, embedding; the header
# beside MinGW-w64's headers once.
mingw64         -    -     unit header binary install integration
mingw32         -    -     unit binary install integration
# Firmware: each core on its board and its objects; the install, and no
# division on every core of the family, once per family.
cortex-m0       -    -     unit binary install
cortex-m3       -    -     unit binary
cortex-m33      -    -     unit binary
cortex-m55      -    -     unit binary
cortex-m7       -    -     unit binary
cortex-m4-hard  -    -     unit binary
rv32imac        -    -     unit binary install
rv32i           -    -     unit binary
rv32ec          -    -     unit binary
# WebAssembly, under node: the behaviour, the code, the install, per toolchain.
wasm32-wasi        -    -     unit binary install
wasm32-emscripten  -    -     unit binary install
"
# build_names [abi|loop]: the builds' names in the table's order (with abi,
# those that have an ABI baseline; with loop, those of the quick loop).
build_names() {
  awk -v only="${1:-}" 'NF && $1 !~ /^#/ && (only == "" || $2 == only || $3 == only) {print $1}' <<<"$builds"
}
# has_abi NAME, in_loop NAME: build NAME has an ABI baseline, is of the loop.
has_abi() { awk -v b="$1" '$1 == b && $2 == "abi" {found = 1} END {exit !found}' <<<"$builds"; }
in_loop() { awk -v b="$1" '$1 == b && $3 == "loop" {found = 1} END {exit !found}' <<<"$builds"; }
# tiers NAME: the tiers that build NAME runs, as ctest's label expression.
tiers() {
  awk -v b="$1" '$1 == b && b !~ /^#/ {$1 = $2 = $3 = ""; sub(/^ +/, ""); gsub(/ /, "|"); print "^(" $0 ")$"; found = 1}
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
# shared_library SOURCE PRESET DIR: builds the shared library of SOURCE's
# configure preset PRESET in DIR, without tests or benchmark, which need
# packages of their own, and prints its path: the file that the link
# libdysize.so names (an earlier version's may lie beside it).
shared_library() {
  { quietly "configuring $3" cmake -S "$1" --preset "$2" -B "$3" -DBUILD_TESTING=OFF -DDYSIZE_BUILD_BENCH=OFF &&
    quietly "building $3" cmake --build "$3" --target dysize; } >&2 && readlink -e "$3/calendar/libdysize.so"
}
# configured NAME: build/NAME was configured to the end (a configure that
# failed leaves no build system behind it), so that it need not be again.
configured() { [ -f "$root/build/$1/build.ninja" ] || [ -f "$root/build/$1/Makefile" ]; }
