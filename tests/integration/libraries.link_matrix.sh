#!/usr/bin/env bash
# The link matrix (CMakeLists.txt here): gcc and clang, without and with
# LTO, GNU ld (with and without --as-needed), gold and lld, by -ldysize,
# pkg-config, find_package and add_subdirectory, a stand-in dysize after the
# library: every cell prints this library's answers and needs libdysize.so.1;
# a cell whose tool is missing is skipped, naming it.
#   libraries.link_matrix.sh BUILD_DIR SOURCE_DIR GCC G++ CLANG CLANG++ [TOOLCHAIN_FILE]
# "-" for a compiler that cannot be told the target: skipped.
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
build=$1 src=$2 toolchain=${7:-}
declare -A c_compiler=([gcc]=$3 [clang]=$5) cxx_compiler=([gcc]=$4 [clang]=$6)
here=$(cd "$(dirname "$0")/libraries.link_matrix" && pwd)
make_work
prefix=$work/prefix
soname_in() { find "$1" -name 'libdysize*.so.1' -printf '%f\n' | sed -n 1p; }
# (Without install rules, the embedded cells alone.)
hows="installed embedded" config="" libdir=""
if [ "${DYSIZE_INSTALLS:-1}" = 0 ]; then
  hows=embedded
  echo "skip     installed: this build has no install rules (DYSIZE_INSTALL=OFF)"
else
  cmake --install "$build" --prefix "$prefix" >/dev/null
  libdir=$(dirname "$(find "$prefix" -name "$(soname_in "$prefix")")")
  config=$(dirname "$(find "$prefix" -name dysizeConfig.cmake)")
fi
want_app=$days want_main="366 365"
skipped=0
[ "$hows" = embedded ] && skipped=1
printf '%-8s %-16s %-8s %-16s  %s\n' compiler way opt linker result

for compiler in gcc clang; do
  cc=${c_compiler[$compiler]} cxx=${cxx_compiler[$compiler]}
  if [ "$cc" = - ]; then
    echo "skip     $compiler: this cross build has no toolchain file to tell it the target"; skipped=1; continue
  fi
  args=(-DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx")
  [ -n "$toolchain" ] && args+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")
  # (Ninja where installed: make's bookkeeping is a third of the time.)
  ! command -v ninja >/dev/null || args+=(-G Ninja)
  if ! command -v "$cc" >/dev/null || ! command -v "$cxx" >/dev/null; then
    echo "skip     $compiler: $cc or $cxx is not installed"; skipped=1; continue
  fi
  for how in $hows; do
    dir=$work/$compiler-$how
    # (-ldysize's programs find the library by the path, the others by RUNPATH.)
    if [ $how = installed ]; then
      way=(-Ddysize_DIR="$config") path=$libdir
    else
      way=(-DDYSIZE_SOURCE_DIR="$src") path=""
    fi
    if ! timeout 300 cmake -S "$here" -B "$dir" "${args[@]}" "${way[@]}" >"$dir.log" 2>&1 \
       || ! timeout 600 cmake --build "$dir" -j "$(nproc)" >>"$dir.log" 2>&1; then
      cat "$dir.log"; echo "FAIL     $compiler $how: the matrix project does not build"; fail=1; continue
    fi
    soname=$(soname_in "$([ $how = installed ] && echo "$prefix" || echo "$dir")")
    while read -r way opt linker app main bar; do
      cell=$(printf '%-8s %-16s %-8s %-16s' "$compiler" "$way" "$opt" "$linker")
      if [ "$app" = - ]; then
        echo "$cell  $main $bar"; [[ $main == skipped:* ]] && skipped=1; continue
      fi
      wrong=""
      out=$(LD_LIBRARY_PATH=$path "$app" 2>&1) || out="$out (exit status $?)"
      [ "$out" = "$want_app" ] || wrong+=" program printed $(printf %q "$out");"
      out=$(LD_LIBRARY_PATH=$path "$main" 2>&1) || out="$out (exit status $?)"
      [ "$out" = "$want_main" ] || wrong+=" through the library it printed $(printf %q "$out");"
      for f in "$app" "$bar"; do
        readelf -d "$f" | awk -v so="[$soname]" '$2 == "(NEEDED)" && $NF == so {found = 1} END {exit !found}' \
          || wrong+=" $(basename "$f") does not need $soname;"
      done
      if [ -z "$wrong" ]; then echo "$cell  ok"; else echo "$cell  FAIL:$wrong"; fail=1; fi
    done <"$dir/cells.txt"
  done
done
[ $fail -eq 0 ] || exit 1
[ $skipped -eq 0 ] || exit 77
