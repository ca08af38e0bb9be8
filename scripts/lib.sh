# Shared by the scripts: where the project is, and how its builds are made.
# Each build is a preset of CMakePresets.json (x86_64, i386, x86_64-clang,
# i386-clang, x86_64-asan, i386-asan, x86_64-tsan, x86_64-lto,
# x86_64-debug, x86_64-musl, aarch64, armhf, s390x, ppc64el, riscv64, armel,
# mips64el, mingw64, mingw32) in build/NAME; the presets hold the compilers, toolchain files
# and sanitizer flags.
# shellcheck shell=bash
export LC_ALL=C  # tools' output is read in the C locale
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$jobs}

# workflow NAME: configures, builds and tests build/NAME.
workflow() { (cd "$root" && cmake --workflow --preset "$1"); }
# configure NAME [CMAKE_ARGS...], build NAME [TARGET]: the first two steps
# alone, quietly.
configure() { local p=$1; shift; (cd "$root" && cmake --preset "$p" "$@" >/dev/null); }
build() {
  (cd "$root" && cmake --build --preset "$1" ${2:+--target "$2"} -- --no-print-directory >/dev/null)
}
