# Shared by the scripts: where the two targets are built, and how.
# shellcheck shell=bash
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
targets=(x86_64 i386)

# configure NAME [CMAKE ARGS...]: configures build/NAME for its target.
configure() {
  local name=$1; shift
  local args=()
  case $name in
    i386*) args+=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/i386-linux-gnu.cmake") ;;
  esac
  cmake -S "$root" -B "$root/build/$name" "${args[@]}" "$@" >/dev/null
}

# build NAME: builds everything in build/NAME.
build() {
  cmake --build "$root/build/$1" -j "$jobs" -- --no-print-directory >/dev/null
}
