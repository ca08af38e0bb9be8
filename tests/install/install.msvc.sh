#!/usr/bin/env bash
# Programs of Microsoft's ABI (clang-cl, lld-link's defaults) against a
# Windows install or unpacked zip, run under wine: C and C++17, through
# dysize.lib and libdysize.a; /Gz and /Gv callers; with --cmake, a clang-cl
# CMake project, refused the profiled component; pkg-config --msvc-syntax.
#   install.msvc.sh [--cmake] PREFIX|BUILD_DIR PROCESSOR [DEBUG_POSTFIX]
# (No C runtime but on x64, where wine has ucrtbase's import library.)
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
cmake_too=""
if [ "$1" = --cmake ]; then cmake_too=yes; shift; fi
prefix=$(cd "$1" && pwd) processor=$2 d=${3:-}
here=$(cd "$(dirname "$0")/install.msvc" && pwd)

clang_cl=$(command -v clang-cl || compgen -c clang-cl- | sort -t- -k3 -n | tail -n 1 || true)
[ -n "$clang_cl" ] && clang_cl=$(command -v "$clang_cl")
for tool in "$clang_cl:clang-cl (Debian: clang-tools)" lld-link:"lld-link (Debian: lld)" \
            llvm-readobj:"llvm-readobj (Debian: llvm)" wine:"wine"; do
  command -v "${tool%%:*}" >/dev/null 2>&1 || { echo "skipped: ${tool#*:} is not installed"; exit 77; }
done
case $processor in
  x86_64) triple=x86_64-pc-windows-msvc wine_dir=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows ;;
  i386)   triple=i686-pc-windows-msvc wine_dir="" ;;
  *) echo "unknown processor $processor"; exit 2 ;;
esac
crt=() crt_lib=()
if [ -n "$wine_dir" ] && [ -f "$wine_dir/libucrtbase.a" ] && [ -f /usr/include/wine/wine/msvcrt/stdio.h ]; then
  # (/GS-: the inline printf's stack cookie is in a static C runtime.)
  crt=(-DDYSIZE_TEST_PRINTF /GS- -imsvc /usr/include/wine/wine/msvcrt -imsvc /usr/include/wine/wine/windows)
  crt_lib=("$wine_dir/libucrtbase.a")
  echo "note: with a C runtime: ucrtbase.dll, through wine's import library and headers"
elif [ -n "$wine_dir" ]; then
  echo "note: without a C runtime: wine's development files (Debian: libwine-dev) are not installed"
else
  echo "note: without a C runtime: on x86, /SAFESEH refuses wine's import libraries"
fi
want=""
if [ ${#crt[@]} -gt 0 ]; then want=$(printf '%s\n' '1900 365' '2000 366' '2024 366' '-400 366' '2100 365' '2023 365'); fi

make_work
if [ -f "$prefix/CMakeCache.txt" ]; then
  timeout 120 cmake --install "$prefix" --prefix "$work/prefix" >/dev/null
  prefix=$work/prefix
fi
dll=$prefix/bin/dysize$d.dll
runs() {
  local out status=0
  out=$(cd "$1" && timeout 300 "${emulator[@]:-wine}" "./$2" 2>"$work/wine.err") || status=$?
  out=${out//$'\r'/}
  [ $status -eq 0 ] || { echo "      exit status $status"; cat "$work/wine.err"; return 1; }
  [ "$out" = "$want" ] || { echo "      printed:"; echo "$out"; return 1; }
}
imports() { llvm-readobj --coff-imports "$1" | awk '/Name: / {dll=$2} /Symbol: / {print dll, $2}'; }

check "clang-cl /TP /std:c++17, __cplusplus held back to 199711L: dysize is noexcept" \
  "$clang_cl" --target="$triple" /TP /std:c++17 /W4 /WX -Wsystem-headers -Wdeprecated \
  -I"$prefix/include" -c -Fo"$work/held_back.obj" \
  -- "$here/held_back.cpp"

# /Gz and /Gv change the default calling convention: the header's __cdecl holds.
for lang in c:/TC cxx:"/TP /std:c++17" c-gz:"/TC /Gz" c-gv:"/TC /Gv"; do
  kind=${lang%%:*}
  # shellcheck disable=SC2086
  "$clang_cl" --target="$triple" ${lang#*:} /W4 /WX "${crt[@]}" -I"$prefix/include" \
    -c -Fo"$work/$kind.obj" -- "$here/caller.c" >"$work/$kind.log" 2>&1 \
    || { cat "$work/$kind.log"; echo "FAIL  clang-cl ${lang#*:} /W4 /WX: caller.c"; exit 1; }
  for link in dll:"$prefix/lib/dysize$d.lib" static:"$prefix/lib/libdysize$d.a"; do
    how=${link%%:*} lib=${link#*:} dir=$work/$kind-$how
    [ "$how" = dll ] || [ "${kind#c-}" = "$kind" ] || continue  # (/Gz, /Gv: the DLL alone)
    mkdir -p "$dir"
    name="${lang#*:}, $(basename "$lib")"
    if ! lld-link /entry:mainCRTStartup /subsystem:console /nodefaultlib "$work/$kind.obj" "$lib" \
         "${crt_lib[@]}" /out:"$dir/caller.exe" >"$dir/link.log" 2>&1; then
      cat "$dir/link.log"; echo "FAIL  $name: lld-link"; fail=1; continue
    fi
    if [ "$how" = dll ]; then
      cp "$dll" "$dir/"
      check "$name: the program imports dysize from dysize$d.dll" grep -qx "dysize$d.dll dysize" <<<"$(imports "$dir/caller.exe")"
    else
      check "$name: dysize is in the program, which imports no DLL of dysize's" \
        bash -c "! grep -q '^dysize' <<<\"\$1\"" - "$(imports "$dir/caller.exe")"
    fi
    check "$name: runs under wine, every answer right" runs "$dir" caller.exe
  done
done
[ -n "$cmake_too" ] || exit $fail

# A clang-cl toolchain file as a user writes one (no Windows SDK here).
for tool in llvm-lib llvm-rc llvm-mt ninja pkg-config; do
  command -v "$tool" >/dev/null || { echo "skipped: the CMake project: $tool is not installed"; exit 77; }
done
cat >"$work/clang-cl.cmake" <<EOT
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR $([ "$processor" = x86_64 ] && echo AMD64 || echo X86))
set(CMAKE_C_COMPILER $clang_cl)
set(CMAKE_CXX_COMPILER $clang_cl)
set(CMAKE_C_COMPILER_TARGET $triple)
set(CMAKE_CXX_COMPILER_TARGET $triple)
set(CMAKE_LINKER $(command -v lld-link))
set(CMAKE_AR $(command -v llvm-lib))
set(CMAKE_RC_COMPILER $(command -v llvm-rc))
set(CMAKE_MT $(command -v llvm-mt))
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "/entry:mainCRTStartup /subsystem:console /nodefaultlib /manifest:no")
EOT
flags="${crt[*]}"
consumer() {  # consumer BUILD_DIR [OPTION...]: configures and builds the project
  local b=$1; shift
  timeout 300 cmake -G Ninja -S "$here/consumer" -B "$b" -DCMAKE_TOOLCHAIN_FILE="$work/clang-cl.cmake" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_C_STANDARD_LIBRARIES="${crt_lib[*]}" -DCMAKE_CXX_STANDARD_LIBRARIES="${crt_lib[*]}" "$@" \
    >"$b.log" 2>&1 && timeout 300 cmake --build "$b" >>"$b.log" 2>&1
}
if consumer "$work/cmake"; then
  echo "ok    a clang-cl CMake project: find_package(dysize), both targets built"
  check "the CMake project: c_dysize (dysize::dysize) imports dysize from dysize$d.dll" \
    grep -qx "dysize$d.dll dysize" <<<"$(imports "$work/cmake/c_dysize.exe")"
  check "the CMake project: \$<TARGET_RUNTIME_DLLS> put dysize$d.dll beside c_dysize.exe" \
    test -f "$work/cmake/dysize$d.dll"
  check "the CMake project: c_dysize runs under wine, every answer right" runs "$work/cmake" c_dysize.exe
  check "the CMake project: cxx_dysize_static (dysize::dysize_static) imports no DLL of dysize's" \
    bash -c "! grep -q '^dysize' <<<\"\$1\"" - "$(imports "$work/cmake/cxx_dysize_static.exe")"
  check "the CMake project: cxx_dysize_static runs under wine, every answer right" runs "$work/cmake" cxx_dysize_static.exe
else
  cat "$work/cmake.log"; echo "FAIL  a clang-cl CMake project: find_package(dysize) and both targets"; fail=1
fi
if consumer "$work/cmake-profiled" -DWANT_PROFILED=ON; then
  echo "FAIL  the CMake project: the profiled component is given to a consumer of Microsoft's ABI"; fail=1
else
  check "the CMake project: the profiled component is refused, with the reason" \
    grep -q "profiled library is not for Microsoft's" "$work/cmake-profiled.log"
fi
libs=$(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --msvc-syntax --libs dysize)
named=$(grep -o '[^ ]*\.lib' <<<"$libs" | sed -n 1p)
check "pkg-config --msvc-syntax --libs dysize ($libs) names a library of the install: $named" \
  test -n "$named" -a -f "$prefix/lib/$named"
exit $fail
