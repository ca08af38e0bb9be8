#!/usr/bin/env bash
# A firmware install as projects take it in: the files of installed.txt in
# the variant's directories, beside a second core's (where the compiler has
# one); a project of the build's core finds the archive and passes on the
# board, one of the second core builds against its archive, and one of a
# core never installed, or of a toolchain file that names no variant, is
# refused, with or without a version. A build directory keeps its core; a user's flags name none.
#   install.firmware.sh BUILD_DIR TOOLCHAIN_FILE BOARD SOURCES EMULATOR...
# SOURCES: the board's start and output, comma-separated absolute paths.
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
build=$1 toolchain=$2 board=$3 sources=$4; shift 4
tests=$(cd "$(dirname "$0")" && pwd)
make_work firmware-install
prefix=$work/prefix
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
config=$(cached CMAKE_BUILD_TYPE) config=${config:-RelWithDebInfo}
variant=$(cached DYSIZE_BUILT_FOR) core=$(cached DYSIZE_CORE)
version=$(project_version "$tests/../..")
core_args=()
for v in DYSIZE_CORE DYSIZE_FLOAT_ABI DYSIZE_FPU DYSIZE_ABI; do
  grep -q "^$v:" "$build/CMakeCache.txt" && core_args+=("-D$v=$(cached "$v")")
done
# Another core, installed beside it: that of another record of the same
# toolchain file (scripts/builds.txt), run on the board that the record
# names, else on this one; none where the file's records have one core (the
# LX106's). And one that nothing is installed for, which the family's file
# (tests/support/firmware/family/) names.
src=$(cd "$tests/../.." && pwd)
read -r other other_board < <(bash -c 'source "$1/scripts/lib.sh" && record_cores "$2"' - "$src" \
  "${toolchain#"$src/"}" | awk -v c="$core" '$1 != c'; echo) || true
other_board=${other_board:-$board}
source "$tests/../support/firmware/family/${DYSIZE_FAMILY:?names no firmware family}.sh"
read -ra absent <<<"$(family_absent "$variant")"
if [ ${#absent[@]} -gt 0 ]; then
  absent_variant=${absent[-1]}; unset 'absent[-1]'
fi

timeout 120 cmake --install "$build" --prefix "$prefix" >/dev/null
files() { (cd "$prefix" && find . -type f | sed 's|^\./||' | sort); }
expected=$(installed_files firmware all lib "$config" "$version" "$variant")
present=$(files)
check "installs the $(wc -l <<<"$expected") files of tests/support/installed.txt for firmware, for $variant" \
  test "$expected" = "$present"
[ "$expected" = "$present" ] || diff <(echo "$expected") <(echo "$present") || true

if [ -z "$other" ]; then
  echo "note  no second core: $(basename "$toolchain") builds for $core alone"
else
  if ! { timeout 300 cmake -S "$tests/../.." -B "$work/other" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
           -DDYSIZE_CORE="$other" -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE="$config" \
         && timeout 300 cmake --build "$work/other" && timeout 120 cmake --install "$work/other" --prefix "$prefix"; \
       } >"$work/other.log" 2>&1; then
    tail -n 30 "$work/other.log"; echo "FAIL  $other: does not build and install"; exit 1
  fi
  both=$({ echo "$expected"; installed_files firmware all lib "$config" "$version" "$other"; } | sort -u)
  check "$other installed into the same prefix: both cores' files are there" test "$(files)" = "$both"
  status=0
  timeout 120 cmake "$work/other" -DDYSIZE_CORE="$core" >"$work/recore.log" 2>&1 || status=$?
  check "the build directory of $other refuses DYSIZE_CORE=$core and says to use a new directory" \
    bash -c '[ "$1" -ne 0 ] && grep -q "in a build directory of its own" <<<"$2"' - "$status" \
    "$(tr -s ' \n' ' ' <"$work/recore.log")"
fi

# configure NAME ARGS...: the firmware project in $work/NAME against the
# prefix (log $work/NAME.log); consumer NAME ARGS...: and builds it.
configure() {
  local name=$1; shift
  timeout 300 cmake -S "$tests/install.firmware" -B "$work/$name" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_PREFIX_PATH="$prefix" -DDYSIZE_TEST_DIR="$tests/../support/firmware" -DDYSIZE_TEST_SOURCES="$sources" "$@" \
    >"$work/$name.log" 2>&1
}
consumer() { configure "$@" && timeout 300 cmake --build "$work/$1" >>"$work/$1.log" 2>&1; }
found() { sed -n 's/^dysize_DIR:PATH=//p' "$work/$1/CMakeCache.txt"; }

# (The first project asks for no version, the second for 1.0.)
if consumer own "${core_args[@]}" -DDYSIZE_TEST_BOARD="$board"; then
  check "a project for $variant finds its package ($(basename "$(found own)"))" \
    test "$(found own)" = "$prefix/lib/cmake/dysize-$variant"
  check "find_package refuses the shared component, and says why" \
    grep -q "shared refused: dysize was built for a platform without shared libraries" "$work/own.log"
  status=0
  out=$(timeout 120 "$@" "$work/own/board_test" 2>&1) || status=$?
  check "the project's board program, linked with dysize::dysize, passes on the board" test "$status" -eq 0
  [ "$status" -eq 0 ] || echo "$out"
else
  tail -n 30 "$work/own.log"; check "a firmware project for $variant builds against the install" false
fi

if [ -n "$other" ]; then
  if consumer for-other -DDYSIZE_CORE="$other" -DDYSIZE_TEST_BOARD="$other_board" -DDYSIZE_TEST_FIND_VERSION=1.0; then
    check "a project for $other finds its own package ($(basename "$(found for-other)"))" \
      test "$(found for-other)" = "$prefix/lib/cmake/dysize-$other"
  else
    tail -n 30 "$work/for-other.log"; check "a firmware project for $other builds against the install" false
  fi
fi

own_flag=$family_foreign_flag
if consumer own-flags "${core_args[@]}" -DDYSIZE_TEST_BOARD="$board" -DCMAKE_C_FLAGS="-Os $own_flag"; then
  check "a project whose CMAKE_C_FLAGS say $own_flag is refused" false
else
  check "a project whose CMAKE_C_FLAGS say $own_flag is refused, naming the cache variables" \
    grep -q "which the cache variables DYSIZE_CORE" <<<"$(tr -s ' \n' ' ' <"$work/own-flags.log")"
fi

# refused NAME WHAT PATTERN ARGS...: refused, saying PATTERN, with and
# without a version asked.
refused() {
  local name=$1 what=$2 pattern=$3 version; shift 3
  for version in "" 1.0; do
    if configure "$name$version" "$@" -DDYSIZE_TEST_BOARD="$board" -DDYSIZE_TEST_FIND_VERSION="$version"; then
      check "a project for $what (find_package version '${version}') is refused, but it took $(found "$name$version")" false
    elif grep -q -- "$pattern" <<<"$(tr -s ' \n' ' ' <"$work/$name$version.log")"; then
      check "a project for $what (find_package version '${version}') is refused when it configures, saying why" true
    else
      tail -n 20 "$work/$name$version.log"
      check "a project for $what (find_package version '${version}') is refused, saying '$pattern'" false
    fi
  done
}
[ ${#absent[@]} -eq 0 ] || refused absent "$absent_variant, which nothing was installed for," \
  "firmware for $variant; this project builds for $absent_variant" "${absent[@]}"
printf 'include("%s")\nunset(DYSIZE_VARIANT)\n' "$toolchain" >"$work/own-toolchain.cmake"
refused no-variant "a toolchain file that names no DYSIZE_VARIANT" \
  "firmware for $variant; this project names no DYSIZE_VARIANT" \
  "${core_args[@]}" -DCMAKE_TOOLCHAIN_FILE="$work/own-toolchain.cmake"
exit $fail
