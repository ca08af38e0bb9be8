# Shared by the scripts: how each build is configured and made.
# shellcheck shell=bash
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

# configure NAME [CMAKE ARGS...]: configures build/NAME. A NAME is a target,
# x86_64 or i386, with an optional variant: -clang (clang instead of gcc),
# -asan (AddressSanitizer and UndefinedBehaviorSanitizer) or -tsan
# (ThreadSanitizer). Sanitizers are given as flags and nothing else.
configure() {
  local name=$1; shift
  local target=${name%%-*} variant="" flags="" args=()
  [[ $name == *-* ]] && variant=${name#*-}
  if [ "$target" = i386 ]; then
    args+=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/i386-linux-gnu.cmake")
  fi
  case $variant in
    "") ;;
    clang) args+=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
    asan) flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" ;;
    tsan) flags="-fsanitize=thread" ;;
    *) echo "unknown build $name" >&2; return 1 ;;
  esac
  if [ -n "$flags" ]; then
    args+=(-DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags"
           -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags")
  fi
  cmake -S "$root" -B "$root/build/$name" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DDYSIZE_BUILD_BENCH=ON \
    "${args[@]}" "$@" >/dev/null
}

# build NAME: builds everything in build/NAME.
build() {
  cmake --build "$root/build/$1" -j "$jobs" -- --no-print-directory >/dev/null
}
