#!/usr/bin/env bash
# Every build type, and none (debhelper's): no division, the libraries as
# libraries.elf.sh checks them, and the example right, in each. Built with
# IPO and installed into lib64, the archive links into a program that clang
# builds without LTO, and users' programs find the install.
#   libraries.build_types.sh SOURCE_DIR C_COMPILER CXX_COMPILER [TOOLCHAIN_FILE [TARGET_OPTION]]
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
src=$1 cc=$2 cxx=$3 toolchain=${4:-} target=${5:-}
version=$(project_version "$src")
here=$(cd "$(dirname "$0")" && pwd)
make_work
args=(-DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DBUILD_TESTING=OFF
      -DDYSIZE_BUILD_BENCH=OFF -DDYSIZE_INSTALL=OFF)
[ -n "$toolchain" ] && args+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")
want=$'1900 365\n2000 366\n2024 366\n2100 365\n-400 366\n-300 365'
case $("$cc" $target -dumpmachine) in
  x86_64-*) processor=x86_64 ;;
  *) processor=i386 ;;
esac
# shellcheck disable=SC2086  # the target option is one word or none
timeout 60 "$cc" $target -c -x c /dev/null -o "$work/reference.o"

for type in Debug Release RelWithDebInfo MinSizeRel None Release+IPO; do
  b=$work/$type extra=()
  [ "$type" = Release+IPO ] && extra=(-DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON -DDYSIZE_INSTALL=ON
                                      -DCMAKE_INSTALL_PREFIX="$work/prefix" -DCMAKE_INSTALL_LIBDIR=lib64)
  if ! { timeout 300 cmake -S "$src" -B "$b" "${args[@]}" -DCMAKE_BUILD_TYPE="${type%+IPO}" "${extra[@]}" \
         && timeout 300 cmake --build "$b" -j "$(nproc)" \
         && { [ ${#extra[@]} -eq 0 ] || timeout 300 cmake --install "$b"; }; } >"$b.log" 2>&1; then
    tail -n 30 "$b.log"; echo "FAIL  $type: does not build"; fail=1; continue
  fi
  mapfile -t libs < <(find "$b/calendar" -maxdepth 1 \( -name 'libdysize*.so' -o -name 'libdysize*.a' \) | sort)
  if out=$("$here/../binary/libraries.no_division.sh" "${libs[@]}"); then
    echo "ok    $type: ${#libs[@]} libraries divide by nothing"
  else
    echo "$out"; echo "FAIL  $type: a library divides"; fail=1
  fi
  so=$(find "$b/calendar" -maxdepth 1 -name 'libdysize*.so.*.*.*' | sed -n 1p)
  objects=$(find "$b/calendar/CMakeFiles/dysize.dir" -name '*.o' | tr '\n' : | sed 's/:$//')
  d=""; [ "$type" = Debug ] && d=d
  if out=$("$here/../binary/libraries.elf.sh" "$work/reference.o" "$processor" mcount "libdysize$d.so.${version%%.*}" "$so" \
             "$b/calendar/libdysize$d.a" \
             "$b/calendar/libdysize_p$d.a" "$objects" 2>&1); then
    echo "ok    $type: the libraries' exports and hardening (libraries.elf.sh)"
  else
    grep FAIL <<<"$out"; echo "FAIL  $type: libraries.elf.sh"; fail=1
  fi
  got=$("$b/examples/yeardays" 1900 2000 2024 2100 -400 -300)
  if [ "$got" = "$want" ]; then
    echo "ok    $type: the example prints the right days"
  else
    echo "FAIL  $type: the example printed:"; echo "$got"; fail=1
  fi
done

status=0
"$here/../install/install.consumers.sh" "$work/Release+IPO" "$cc" "$cxx" "$toolchain" $target \
  >"$work/consumers.log" 2>&1 || status=$?
if [ $status -eq 0 ]; then
  echo "ok    Release+IPO, lib64: programs of a user's build against the install (install.consumers.sh)"
elif [ $status -eq 77 ]; then
  echo "skip  Release+IPO, lib64: $(tail -n 1 "$work/consumers.log")"
else
  cat "$work/consumers.log"; echo "FAIL  Release+IPO, lib64: install.consumers.sh"; fail=1
fi

archive=$(find "$work/prefix" -name libdysize.a 2>/dev/null | sed -n 1p)
if [ -n "$toolchain" ] || ! grep -q 'Free Software Foundation' <<<"$("$cc" --version 2>/dev/null)" \
   || [ "$("$cc" -dumpmachine | cut -d- -f1)" != "$(uname -m)" ]; then
  echo "skip  clang links gcc's archive: this build is not gcc's for the machine that runs it"
elif ! command -v clang >/dev/null; then
  echo "skip  clang links gcc's archive: clang is not installed"
elif [ -z "$archive" ]; then
  echo "FAIL  Release+IPO: no libdysize.a was installed"; fail=1
elif clang -fno-lto -I"$src/include" "$src/examples/yeardays.c" "$archive" -o "$work/by-clang" \
       >"$work/clang.log" 2>&1 \
     && grep -q ' T dysize$' <<<"$(nm "$work/by-clang")" \
     && [ "$("$work/by-clang" 1900 2000 2024 2100 -400 -300)" = "$want" ]; then
  echo "ok    Release+IPO: clang links the installed libdysize.a: the program defines dysize, and prints the right days"
else
  cat "$work/clang.log"; nm "$work/by-clang" 2>&1 | grep dysize
  echo "FAIL  Release+IPO: clang does not link dysize from the installed libdysize.a"; fail=1
fi
exit $fail
