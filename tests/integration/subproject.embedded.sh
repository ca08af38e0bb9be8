#!/usr/bin/env bash
# dysize in another project's build, by FetchContent (from a local git
# repository) and add_subdirectory: the parent's variables and cache
# untouched, no build type, no -Werror, no program or test of dysize's,
# dysize::dysize of the parent's kind (BUILD_SHARED_LIBS unset, ON, OFF)
# and installed with it; C++98 parents, and sanitizers as directory options.
#   subproject.embedded.sh SOURCE_DIR C_COMPILER CXX_COMPILER [TOOLCHAIN_FILE]
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
src=$1 cc=$2 cxx=$3 toolchain=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
want=$days
windows=${DYSIZE_WINDOWS:-} exe=${DYSIZE_EXE_SUFFIX:-}
source "$here/../support/needed.sh"
if ! command -v git >/dev/null; then
  echo "skipped: FetchContent needs git"; exit 77
fi

version=$(project_version "$src")
make_work
"$here/../support/copy_source.sh" "$src" "$work/dysize"
git -C "$work/dysize" init -q -b main
git -C "$work/dysize" add -A
git -C "$work/dysize" -c user.name=dysize -c user.email=dysize@localhost commit -q -m snapshot

skipped=0
args=(-DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
[ -n "$toolchain" ] && args+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")

cases=("FetchContent|-DDYSIZE_REPOSITORY=$work/dysize"
       "add_subdirectory, BUILD_SHARED_LIBS=ON|-DDYSIZE_SOURCE_DIR=$work/dysize -DBUILD_SHARED_LIBS=ON"
       "add_subdirectory, BUILD_SHARED_LIBS=OFF, C++98|-DDYSIZE_SOURCE_DIR=$work/dysize -DBUILD_SHARED_LIBS=OFF -DCMAKE_CXX_STANDARD=98"
       "FetchContent, DYSIZE_INSTALL=ON, exporting a static library|-DDYSIZE_REPOSITORY=$work/dysize -DDYSIZE_INSTALL=ON -DPARENT_EXPORTS=ON"
       "add_subdirectory, BUILD_SHARED_LIBS=ON, DYSIZE_INSTALL=ON, exporting a shared library|-DDYSIZE_SOURCE_DIR=$work/dysize -DBUILD_SHARED_LIBS=ON -DDYSIZE_INSTALL=ON -DPARENT_EXPORTS=ON")
sanitizers_link() {  # can the compiler link a program of the target's with ASan and UBSan?
  echo 'int main(void) { return 0; }' >"$work/probe.c"
  # shellcheck disable=SC2086
  "$cc" ${DYSIZE_C_TARGET_OPTION:-} -fsanitize=address,undefined "$work/probe.c" -o "$work/probe" 2>/dev/null
}
compiler=$("$cc" --version 2>/dev/null || true)
if grep -q clang <<<"$compiler" && ! sanitizers_link; then
  echo "skip  ASan and UBSan as directory options: $cc cannot link them here (Debian: libclang-rt-N-dev)"
  skipped=1
elif grep -q clang <<<"$compiler"; then
  cases+=("add_subdirectory, shared, ASan and UBSan as directory options|-DDYSIZE_SOURCE_DIR=$work/dysize -DBUILD_SHARED_LIBS=ON -DPARENT_SANITIZERS=ON")
fi

n=0
for c in "${cases[@]}"; do
  how=${c%%|*} n=$((n + 1))
  read -ra way <<<"${c#*|}"
  build=$work/parent-$n prefix=$work/prefix-$n
  shared=""; [[ $how == *"BUILD_SHARED_LIBS=ON"* || $how == *shared* ]] && shared=yes
  installs=""; [[ $how == *"DYSIZE_INSTALL=ON"* ]] && installs=yes
  echo "== $how"
  if ! timeout 300 cmake -S "$here/subproject.embedded" -B "$build" "${args[@]}" "${way[@]}" >"$build.log" 2>&1; then
    tail -n 40 "$build.log"; echo "FAIL  $how: the parent does not configure"; fail=1; continue
  fi
  check "$how: the parent's cache has no build type" \
    grep -qx 'CMAKE_BUILD_TYPE:STRING=' "$build/CMakeCache.txt"
  # (-Werror=KIND, as from dpkg-buildflags, is the parent's own choice.)
  commands=$(grep '"command".*calendar/dysize.cpp' "$build/compile_commands.json" || true)
  check "$how: dysize.cpp is compiled, without -Werror" bash -c \
    '[ -n "$1" ] && ! grep -Eq -- "-Werror( |\$)" <<<"$1"' - "$commands"
  if ! timeout 600 cmake --build "$build" -j "$(nproc)" >>"$build.log" 2>&1; then
    tail -n 40 "$build.log"; echo "FAIL  $how: the parent does not build"; fail=1; continue
  fi
  programs=$(find "$build" -path "$build/_deps/dysize-src" -prune -o -type f -executable -print \
    | grep -v -e "/days_dysize$exe\$" -e "/days_dysize_static$exe\$" -e '/CMakeFiles/' -e '\.so[.0-9]*$' \
        -e '\.dll$' || true)
  check "$how: the parent's build has no program of dysize's${programs:+: $programs}" test -z "$programs"
  check "$how: no test of dysize's" grep -q 'Total Tests: 0' <<<"$(cd "$build" && ctest -N)"
  if ! timeout 60 cmake --install "$build" --prefix "$prefix" >"$build.install.log" 2>&1; then
    tail -n 20 "$build.install.log"; echo "FAIL  $how: the parent does not install"; fail=1; continue
  fi
  installed=$(cd "$prefix" && find . ! -type d | sort | tr '\n' ' ')
  if [ -n "$installs" ]; then
    # dysize's whole package, beside the parent's programs and library.
    check "$how: the install holds the parent's programs and dysize's package" \
      test -f "$prefix/bin/days_dysize$exe" -a -f "$prefix/bin/days_dysize_static$exe" \
        -a -f "$prefix/lib/cmake/dysize/dysizeConfig.cmake" -a -f "$prefix/include/dysize.h"
  else
    expected="./bin/days_dysize$exe ./bin/days_dysize_static$exe "
    if [ -n "$shared" ] && [ -n "$windows" ]; then expected+="./bin/dysize.dll "
    elif [ -n "$shared" ]; then expected+="./lib/libdysize.so.1 ./lib/libdysize.so.$version "; fi
    check "$how: the install holds the parent's programs${shared:+ and the shared libdysize} alone: $installed" \
      test "$installed" = "$expected"
  fi
  needs=$(needed "$build/days_dysize$exe" | grep -c -e '^libdysize' -e '^dysize\.dll$' || true)
  if [ -n "$shared" ]; then kind=shared want_needs=1; else kind=static want_needs=0; fi
  check "$how: dysize::dysize is the $kind library" test "$needs" = "$want_needs"
  dll=$(find "$build" -name dysize.dll -printf '%h;' 2>/dev/null || true)
  for t in dysize dysize_static; do
    for where in "$build" "$prefix/bin"; do
      out=$(WINEPATH="$dll${WINEPATH:-}" "${emulator[@]}" "$where/days_$t$exe" 2>&1) || out="$out (exit status $?)"
      [ -z "$windows" ] || out=${out//$'\r'/}
      check "$how: $([ "$where" = "$build" ] && echo built || echo installed), a program linked to dysize::$t prints the days" \
        test "$out" = "$want"
    done
  done
  [ -n "$installs" ] || continue
  # The parent's exported library, in its own user's project.
  user=$work/user-$n
  if timeout 300 cmake -S "$here/subproject.embedded/consumer" -B "$user" "${args[@]}" -DCMAKE_PREFIX_PATH="$prefix" \
       >"$user.log" 2>&1 && timeout 300 cmake --build "$user" >>"$user.log" 2>&1; then
    out=$(WINEPATH="$prefix/bin;${WINEPATH:-}" "${emulator[@]}" "$user/cal_user$exe" 2>&1) \
      || out="$out (exit status $?)"
    [ -z "$windows" ] || out=${out//$'\r'/}
    check "$how: a user of the parent's installed library cal prints the days" test "$out" = "$want"
  else
    tail -n 30 "$user.log"; echo "FAIL  $how: a user of the parent's installed library cal does not build"; fail=1
  fi
done
[ $fail -eq 0 ] || exit 1
[ $skipped -eq 0 ] || exit 77
