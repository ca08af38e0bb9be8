#!/usr/bin/env bash
# The firmware build's install, as a firmware project takes it in: exactly
# the files of tests/installed.txt for firmware, and a project built with
# the same toolchain file that finds dysize::dysize (the archive) and
# refuses the shared component, its board program run on the board.
#   install_test.sh BUILD_DIR TOOLCHAIN_FILE CORE BOARD START EMULATOR...
# START is the board's start files, separated by commas.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
build=$1 toolchain=$2 core=$3 board=$4 start=$5; shift 5
tests=$(cd "$(dirname "$0")" && pwd)
make_work firmware-install
timeout 120 cmake --install "$build" --prefix "$work/prefix" >/dev/null
config=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
expected=$(installed_files firmware all lib "${config:-RelWithDebInfo}" "$(project_version "$tests/../..")")
present=$(cd "$work/prefix" && find . -type f | sed 's|^\./||' | sort)
check "installs the $(wc -l <<<"$expected") files of tests/installed.txt for firmware" \
  test "$expected" = "$present"
[ "$expected" = "$present" ] || diff <(echo "$expected") <(echo "$present") || true

if timeout 300 cmake -S "$tests/consumer" -B "$work/consumer" -G Ninja \
     -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DDYSIZE_CORE="$core" -DCMAKE_PREFIX_PATH="$work/prefix" \
     -DDYSIZE_TEST_DIR="$tests" -DDYSIZE_TEST_BOARD="$board" -DDYSIZE_TEST_START="$start" \
     >"$work/configure.log" 2>&1 \
   && timeout 300 cmake --build "$work/consumer" >"$work/build.log" 2>&1; then
  check "find_package refuses the shared component, and says why" \
    grep -q "shared refused: dysize was built for a platform without shared libraries" "$work/configure.log"
  status=0
  out=$(timeout 120 "$@" "$work/consumer/board_test" 2>&1) || status=$?
  check "the consumer's board program, linked with dysize::dysize, passes on the board" \
    test "$status" -eq 0
  [ "$status" -eq 0 ] || echo "$out"
else
  cat "$work/configure.log" "$work/build.log" 2>/dev/null | tail -n 30
  check "a firmware project builds against the install" false
fi
exit $fail
