#!/usr/bin/env bash
# Installs the build into a fresh prefix and builds programs of a user's
# against it, with find_package and with pkg-config alone; each must run
# and print the right day counts, and the C programs linked to the archives
# must not need the C++ runtime.
#   install.consumers.sh BUILD_DIR C_COMPILER CXX_COMPILER [TOOLCHAIN_FILE [TARGET_OPTION]]
#   install.consumers.sh --absolute-dirs SOURCE_DIR C_COMPILER CXX_COMPILER [...]
# The second form first configures SOURCE_DIR afresh as a user without
# GoogleTest does, with absolute CMAKE_INSTALL_LIBDIR and
# CMAKE_INSTALL_INCLUDEDIR, and installs that build.
# TARGET_OPTION is what tells the compilers the toolchain file's target
# (clang's --target), where they do not know it.
# The programs run through $DYSIZE_EMULATOR, if set. On Windows
# ($DYSIZE_WINDOWS) they are .exe files, their lines end in CR LF, and they
# find dysize.dll as Windows finds a DLL, on the path (wine's WINEPATH),
# where the install's bin is put; the installed tree is checked to be laid
# out as on Windows.
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
absolute=""
if [ "$1" = --absolute-dirs ]; then absolute=yes; shift; fi
build=$1 cc=$2 cxx=$3 toolchain=${4:-} target=${5:-}
if ! command -v pkg-config >/dev/null; then
  echo "skipped: pkg-config is not installed (Debian: pkgconf)"; exit 77
fi
here=$(cd "$(dirname "$0")/../support/consumer" && pwd)
want=$days
windows=${DYSIZE_WINDOWS:-} exe=${DYSIZE_EXE_SUFFIX:-}
source "$here/../needed.sh"

make_work
cd "$work"  # (where the profiled programs write their gmon.out)
prefix=$work/prefix
toolchain_args=(-DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx")
[ -n "$toolchain" ] && toolchain_args+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")
if [ -n "$absolute" ]; then
  src=$build build=$work/build
  cmake -S "$src" -B "$build" "${toolchain_args[@]}" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DDYSIZE_GOOGLETEST_SOURCE_DIR="$work/no-googletest" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR="$prefix/lib" \
    -DCMAKE_INSTALL_INCLUDEDIR="$prefix/include/dysize-abs" >"$work/configure.log" 2>&1 \
    || { cat "$work/configure.log"; echo "FAIL  configure without GoogleTest"; exit 1; }
  if grep -q 'the tests are off: GoogleTest' "$work/configure.log"; then
    echo "ok    without GoogleTest: configures, and says that the tests are off"
  else
    echo "FAIL  without GoogleTest: configuring does not say that the tests are off"; fail=1
  fi
  cmake --build "$build" -j "$(nproc)" >"$work/build.log" 2>&1 \
    || { cat "$work/build.log"; echo "FAIL  build without GoogleTest"; exit 1; }
  cmake --install "$build" >/dev/null
  for pc in dysize dysize_p; do
    file=$prefix/lib/pkgconfig/$pc.pc
    if [ -f "$file" ] && grep -qx 'libdir=${prefix}/lib' "$file" \
       && grep -qx 'includedir=${prefix}/include/dysize-abs' "$file"; then
      echo "ok    absolute install directories: $pc.pc in lib/pkgconfig, with libdir and includedir"
    else
      echo "FAIL  absolute install directories: $pc.pc:"; find "$prefix" -name "$pc.pc" -exec cat {} +; fail=1
    fi
  done
else
  cmake --install "$build" --prefix "$prefix" >/dev/null
  # Exactly the files of tests/support/installed.txt, for this build's platform,
  # library directory and build type.
  cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
  expected=$(installed_files "$([ -n "$windows" ] && echo windows || echo elf)" all \
    "$(cache CMAKE_INSTALL_LIBDIR)" "$(cache CMAKE_BUILD_TYPE)" "$(project_version "$(cache CMAKE_HOME_DIRECTORY)")")
  present=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)
  if [ "$present" = "$expected" ]; then
    echo "ok    installs the $(wc -l <<<"$expected") files of tests/support/installed.txt${windows:+, as on Windows}"
  else
    echo "FAIL  the install (< tests/support/installed.txt, > installed):"; diff <(echo "$expected") <(echo "$present") || true
    fail=1
  fi
fi
export WINEPATH="$prefix/bin${WINEPATH:+;$WINEPATH}"

run() {  # run NAME PROGRAM: the program must print the expected days
  local out
  out=$("${emulator[@]}" "$2$exe") || out="$out (exit status $?)"
  [ -z "$windows" ] || out=${out//$'\r'/}
  if [ "$out" = "$want" ]; then echo "ok    $1"; else echo "FAIL  $1: printed $(printf %q "$out")"; fail=1; fi
}

# find_package, from a project outside this tree.
# (Found where it was installed, whatever the library directory.)
cmake -S "$here" -B "$work/consumer" -Ddysize_DIR="$(dirname "$(find "$prefix" -name dysizeConfig.cmake)")" \
  "${toolchain_args[@]}" >/dev/null
cmake --build "$work/consumer" -j "$(nproc)" >/dev/null
for t in dysize dysize_static dysize_p; do
  for lang in c cxx; do run "find_package: $lang linked to dysize::$t" "$work/consumer/${lang}_$t"; done
done
# In a project of both languages, a C program takes an archive with the C
# linker: nothing of C++ in its link, and no libstdc++ among what it needs.
for t in dysize_static dysize_p; do
  needed=$(needed "$work/consumer/c_$t$exe" | tr '\n' ' ')
  link=$(cat "$work/consumer/CMakeFiles/c_$t.dir/link.txt")
  if grep -q 'libstdc++' <<<"$needed" || [[ $link == "$cxx "* ]] || [[ $link == *"-lstdc++"* ]]; then
    echo "FAIL  find_package: the C program linked to dysize::$t is linked as C++: $link; $needed"; fail=1
  else
    echo "ok    find_package: the C program linked to dysize::$t is linked with $cc, without libstdc++"
  fi
done

# pkg-config alone.
pc=$(find "$prefix" -name dysize.pc)
[ -n "$pc" ] || { echo "FAIL  the install has no dysize.pc; it has: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"; exit 1; }
export PKG_CONFIG_PATH
PKG_CONFIG_PATH=$(dirname "$pc")
target_option=()
[ -n "$target" ] && target_option=("$target")
libdir=$(pkg-config --variable=libdir dysize)
rpath=(-Wl,-rpath,"$libdir")
[ -z "$windows" ] || rpath=()
# shellcheck disable=SC2046  # pkg-config prints several flags
"$cc" "${target_option[@]}" "$here/days.c" -o "$work/pc_shared$exe" $(pkg-config --cflags --libs dysize) "${rpath[@]}"
run "pkg-config: dysize" "$work/pc_shared"
# shellcheck disable=SC2046
"$cc" "${target_option[@]}" -static "$here/days.c" -o "$work/pc_static$exe" $(pkg-config --static --cflags --libs dysize) \
  || { echo "FAIL  pkg-config --static: does not link"; fail=1; }
[ -x "$work/pc_static$exe" ] && run "pkg-config --static: dysize" "$work/pc_static"
# shellcheck disable=SC2046
"$cxx" "${target_option[@]}" "$here/days.cpp" -o "$work/pc_profiled$exe" $(pkg-config --cflags --libs dysize_p)
run "pkg-config: dysize_p" "$work/pc_profiled"

# The README's cc lines for a prefix that is not the system's (with the
# libraries' names as pkg-config gives them: a Debug build's carry its
# suffix).
includedir=$(pkg-config --variable=includedir dysize)
name=$(pkg-config --libs-only-l dysize | awk '{print substr($1, 3)}')
profiled=$(pkg-config --libs-only-l dysize_p | awk '{print substr($1, 3)}')
if [ -z "$windows" ]; then
  "$cc" "${target_option[@]}" -I"$includedir" "$here/days.c" -L"$libdir" -l"$name" -Wl,-rpath,"$libdir" -o "$work/cc_shared"
  run "cc -I... -L... -ldysize -Wl,-rpath,...: the shared library of the prefix" "$work/cc_shared"
  check "cc -I... -L... -ldysize -Wl,-rpath,...: needs libdysize.so.1" \
    grep -qx "lib$name\.so\.1" <<<"$(needed "$work/cc_shared")"
fi
"$cc" "${target_option[@]}" -I"$includedir" "$here/days.c" -L"$libdir" -l:"lib$name.a" -o "$work/cc_static$exe"
run "cc -I... -L... -l:libdysize.a" "$work/cc_static"

# Profiled, each way that the README gives: gprof counts every call of
# dysize in a program linked to dysize_p that asks for nothing more.
gprof_caller=$here/../gprof_caller.c
# shellcheck disable=SC2046
"$cc" "${target_option[@]}" "$gprof_caller" -o "$work/pc_gprof$exe" $(pkg-config --cflags --libs dysize_p)
"$cc" "${target_option[@]}" -pg -o "$work/cc_gprof$exe" "$gprof_caller" -I"$includedir" -L"$libdir" -l"$profiled"
for way in "find_package, dysize::dysize_p|$work/consumer/gprof_caller" "pkg-config dysize_p|$work/pc_gprof" \
           "cc -pg ... -ldysize_p|$work/cc_gprof"; do
  if timeout 300 "$here/../../binary/profiled.gprof.sh" ${DYSIZE_GPROF_COUNT_UNCHECKED:+--count-unchecked} \
       "${way#*|}$exe" "$GPROF" 'count_days|main' >"$work/gprof.log" 2>&1; then
    echo "ok    profiled, ${way%%|*}: gprof counts the program's calls of dysize"
  else
    cat "$work/gprof.log"; echo "FAIL  profiled, ${way%%|*}: gprof does not count the calls of dysize"; fail=1
  fi
done

exit $fail
