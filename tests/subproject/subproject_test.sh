#!/usr/bin/env bash
# dysize as a part of another project's build, taken in once with
# FetchContent from a local git repository and once with add_subdirectory:
# the parent's variables and cache are as they were (the parent project
# checks that itself), it has no build type, dysize compiles without
# -Werror, adds no program, test or install rule of its own, and programs
# linked to dysize::dysize and dysize::dysize_static print the right days.
#   subproject_test.sh SOURCE_DIR C_COMPILER CXX_COMPILER [TOOLCHAIN_FILE]
# The programs run through $DYSIZE_EMULATOR, if set.
set -euo pipefail
src=$1 cc=$2 cxx=$3 toolchain=${4:-}
# shellcheck disable=SC2206  # the emulator's command line, split at spaces
emulator=(${DYSIZE_EMULATOR:-})
here=$(cd "$(dirname "$0")" && pwd)
want=$'1900 365\n2000 366\n2024 366\n-400 366'
if ! command -v git >/dev/null; then
  echo "skipped: FetchContent needs git"; exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A repository of the work tree as it is, committed or not.
"$here/../copy_source.sh" "$src" "$work/dysize"
git -C "$work/dysize" init -q -b main
git -C "$work/dysize" add -A
git -C "$work/dysize" -c user.name=dysize -c user.email=dysize@localhost commit -q -m snapshot

fail=0
check() {  # check NAME COMMAND...
  local name=$1; shift
  if "$@"; then echo "ok    $name"; else echo "FAIL  $name"; fail=1; fi
}
args=(-DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
[ -n "$toolchain" ] && args+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")

for how in FetchContent add_subdirectory; do
  build=$work/parent-$how
  if [ $how = FetchContent ]; then
    way=(-DDYSIZE_REPOSITORY="$work/dysize")
  else
    way=(-DDYSIZE_SOURCE_DIR="$work/dysize")
  fi
  if ! cmake -S "$here" -B "$build" "${args[@]}" "${way[@]}" >"$build.log" 2>&1; then
    cat "$build.log"; echo "FAIL  $how: the parent does not configure"; fail=1; continue
  fi
  check "$how: the parent's cache has no build type" \
    grep -qx 'CMAKE_BUILD_TYPE:STRING=' "$build/CMakeCache.txt"
  # (-Werror=KIND, as from dpkg-buildflags, is the parent's own choice.)
  check "$how: dysize.cpp is compiled, without -Werror" bash -c \
    "grep '\"command\".*calendar/dysize.cpp' '$build/compile_commands.json' | grep -q . \
     && ! grep '\"command\".*calendar/dysize.cpp' '$build/compile_commands.json' | grep -Eq -- '-Werror( |\$)'"
  cmake --build "$build" -j "$(nproc)" >>"$build.log" 2>&1 || { cat "$build.log"; fail=1; continue; }
  # (FetchContent puts dysize's source under _deps/dysize-src.)
  programs=$(find "$build" -path "$build/_deps/dysize-src" -prune -o -type f -executable -print \
    | grep -v -e '/days_dysize$' -e '/days_dysize_static$' -e '/CMakeFiles/' -e '\.so[.0-9]*$' || true)
  check "$how: the parent's build has no program of dysize's${programs:+: $programs}" test -z "$programs"
  check "$how: no test of dysize's" bash -c "cd '$build' && ctest -N | grep -q 'Total Tests: 0'"
  cmake --install "$build" --prefix "$work/prefix-$how" >/dev/null
  check "$how: no install rule of dysize's" test ! -e "$work/prefix-$how"
  for t in dysize dysize_static; do
    out=$("${emulator[@]}" "$build/days_$t" 2>&1) || out="$out (exit status $?)"
    check "$how: a program linked to dysize::$t prints the days" test "$out" = "$want"
  done
done
exit $fail
