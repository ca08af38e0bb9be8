#!/usr/bin/env bash
# The installed files of a build for a platform whose loader is not here
# (macOS, iOS, FreeBSD, Android, Windows on Arm64), read as its own tools
# read them, with LLVM's: the shared library's name, versions, exports, and
# nothing imported; the platform's marks (Mach-O's build version, ELF's
# RELRO, BIND_NOW and page alignment, PE's machine and security flags); and a
# program linked against it by lld as the platform's linker, recording the
# library as that platform's loader finds it.
#   libraries.platform.sh BUILD_DIR VERSION TARGET
#   libraries.platform.sh --prefix PREFIX VERSION TARGET   (an installed tree)
# TARGET: the compiler's target (clang's triple), which names the platform
# and its oldest version; DYSIZE_POSTFIX: the libraries' suffix (a Debug
# build's d).
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
installed="" build=""
if [ "$1" = --prefix ]; then installed=$2; else build=$1; fi
version=$2 target=$3
[ -z "$installed" ] || { version=$3 target=$4; }
major=${version%%.*}
d=${DYSIZE_POSTFIX:-}
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
prefix=${installed:-$work/prefix}
fail=0
check() {  # check WHAT COMMAND...: passes where COMMAND does
  local what=$1; shift
  if "$@"; then echo "ok    $what"; else echo "FAIL  $what"; fail=1; fi
}
equals() {  # equals WHAT EXPECTED ACTUAL
  if [ "$2" = "$3" ]; then echo "ok    $1: $3"; else printf 'FAIL  %s: expected "%s", found "%s"\n' "$1" "$2" "$3"; fail=1; fi
}
llvm() { local tool=$1; shift; timeout 60 "llvm-$tool" "$@"; }
if [ -z "$installed" ]; then
  timeout 300 cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 \
    || { cat "$work/install.log"; echo "FAIL  the install"; exit 1; }
fi
check "the header, the CMake package and pkg-config's file are installed" \
  test -f "$prefix/include/dysize.h" -a -f "$prefix/lib/cmake/dysize/dysizeConfig.cmake" \
    -a -f "$prefix/lib/pkgconfig/dysize.pc"

# A program of the platform's that calls dysize: no C library, so its entry
# is its own.
printf 'int dysize(int);\nint start(void);\nint start(void) { return dysize(2024); }\n' >"$work/program.c"
compile() { timeout 60 clang --target="$target" -O2 -c "$work/program.c" -o "$work/program.o"; }

case $target in
  *-apple-*)
    case $target in *-ios*) platform=ios os=${target##*-ios} ;; *) platform=macos os=${target##*-macos} ;; esac
    library=$prefix/lib/libdysize$d.$major.dylib
    check "libdysize$d.dylib links to libdysize$d.$major.dylib, the library" test -L "$prefix/lib/libdysize$d.dylib" -a -f "$library"
    equals "the install name" "@rpath/libdysize$d.$major.dylib" "$(llvm objdump --macho --dylib-id "$library" | sed -n 2p)"
    equals "the compatibility and current versions" \
      "(compatibility version $major.0.0, current version $version)" \
      "$(llvm objdump --macho --dylibs-used "$library" | sed -n '2s/^[^(]*//p')"
    equals "the libraries it loads (its own name alone)" 1 "$(llvm objdump --macho --dylibs-used "$library" | tail -n +2 | wc -l)"
    equals "the build version: the platform and oldest OS" "$platform ${os%.0}" \
      "$(llvm readobj --macho-version-min "$library" | awk '
         /Cmd: LC_VERSION_MIN_MACOSX/ {p = "macos"} /Cmd: LC_VERSION_MIN_IPHONEOS/ {p = "ios"}
         /Platform:/ {p = $2} /^ *Version:/ {v = $2} END {sub(/\.0$/, "", v); print p, v}')"
    # (macOS on Apple silicon loads no unsigned code: lld signs it, ad hoc.
    # iOS's is signed with the app that ships it.)
    if [[ $target == arm64-apple-macos* ]]; then
      check "it is signed (LC_CODE_SIGNATURE)" grep -q 'cmd LC_CODE_SIGNATURE' <<<"$(llvm objdump --macho --private-headers "$library")"
    fi
    equals "the symbols it exports" "_dysize" "$(llvm nm -g --defined-only "$library" | awk '{print $NF}' | paste -sd' ')"
    equals "the symbols it imports" "" "$(llvm nm -u "$library" | paste -sd' ')"
    # (dyld_stub_binder: libSystem's, which a program of the platform links.)
    compile && timeout 60 clang --target="$target" -fuse-ld=lld -nostdlib -Wl,-e,_start -Wl,-U,dyld_stub_binder "$work/program.o" \
      -L"$prefix/lib" -ldysize$d -Wl,-rpath,@executable_path/../lib -o "$work/program" >"$work/link.log" 2>&1 \
      || { cat "$work/link.log"; echo "FAIL  a program links with -ldysize$d"; fail=1; }
    [ ! -f "$work/program" ] || equals "the program loads" "@rpath/libdysize$d.$major.dylib" \
      "$(llvm objdump --macho --dylibs-used "$work/program" | awk 'NR > 1 {print $1}' | paste -sd' ')" ;;
  *-windows-msvc | *-w64-mingw32)
    dll=$prefix/bin/dysize$d.dll
    headers=$(llvm readobj --file-headers "$dll")
    equals "the DLL's machine" IMAGE_FILE_MACHINE_ARM64 "$(awk '/^ *Machine:/ {print $2; exit}' <<<"$headers")"
    for flag in IMAGE_DLL_CHARACTERISTICS_DYNAMIC_BASE IMAGE_DLL_CHARACTERISTICS_NX_COMPAT IMAGE_DLL_CHARACTERISTICS_HIGH_ENTROPY_VA; do
      check "the DLL says $flag" grep -q "$flag" <<<"$headers"
    done
    equals "the DLL's exports, by name" dysize \
      "$(llvm readobj --coff-exports "$dll" | awk '/^ *Name: ./ {print $2}' | paste -sd' ')"
    equals "the DLL's imports" "" "$(llvm readobj --coff-imports "$dll" | awk '/^ *Name: / {print $2}' | paste -sd' ')"
    if [[ $target == *-msvc ]]; then
      import=$prefix/lib/dysize$d.lib
      check "the archive is libdysize$d.lib, beside the import library" test -f "$prefix/lib/libdysize$d.lib"
      compile && timeout 60 lld-link /nologo /entry:start /subsystem:console /nodefaultlib "$work/program.o" "$import" \
        /out:"$work/program.exe" >"$work/link.log" 2>&1 || { cat "$work/link.log"; echo "FAIL  a program links with dysize$d.lib"; fail=1; }
    else
      import=$prefix/lib/libdysize$d.dll.a
      compile && timeout 60 clang --target="$target" -fuse-ld=lld -nostdlib -Wl,-e,start "$work/program.o" \
        -L"$prefix/lib" -ldysize$d -o "$work/program.exe" >"$work/link.log" 2>&1 \
        || { cat "$work/link.log"; echo "FAIL  a program links with -ldysize$d"; fail=1; }
    fi
    equals "the import library names" "dysize$d.dll" \
      "$(llvm nm "$import" 2>/dev/null | awk '/:$/ && !found++ {sub(/:$/, ""); print}')"
    [ ! -f "$work/program.exe" ] || equals "the program imports" "dysize$d.dll dysize" \
      "$(llvm readobj --coff-imports "$work/program.exe" | awk '/^ *Name: / {n = $2} /^ *Symbol: / {print n, $2}' | paste -sd' ')" ;;
  *)
    case $target in
      *-android*) soname=libdysize$d.so align=$([[ $target == aarch64-* || $target == x86_64-* ]] && echo 0x4000 || echo "") ;;
      *) soname=libdysize$d.so.$major align="" ;;
    esac
    library=$prefix/lib/$soname
    [ "$soname" = "libdysize$d.so" ] || check "libdysize$d.so.$major is the library $version" \
      test -L "$library" -a -f "$prefix/lib/libdysize$d.so.$version"
    dynamic=$(llvm readelf -d "$library")
    equals "the SONAME" "[$soname]" "$(awk '/\(SONAME\)/ {print $NF}' <<<"$dynamic")"
    equals "the libraries it needs" "" "$(awk '/\(NEEDED\)/ {print $NF}' <<<"$dynamic" | paste -sd' ')"
    check "it is bound at load (BIND_NOW)" grep -Eq '\((FLAGS|FLAGS_1)\).*\b(BIND_NOW|NOW)\b' <<<"$dynamic"
    segments=$(llvm readelf -lW "$library")
    check "its relocated data is read-only after load (GNU_RELRO)" grep -q GNU_RELRO <<<"$segments"
    if [ -n "$align" ]; then
      equals "its LOAD segments' alignment (16 KiB pages)" "$align" \
        "$(awk '$1 == "LOAD" {print $NF}' <<<"$segments" | sort -u | paste -sd' ')"
    fi
    equals "the symbols it exports" "dysize@@DYSIZE_1.0" \
      "$(llvm readelf -W --dyn-syms "$library" | awk '$7 != "UND" && $5 == "GLOBAL" {print $8}' | paste -sd' ')"
    if [[ $target == *-freebsd* ]]; then
      equals "the ELF OS/ABI" FreeBSD "$(llvm readelf -h "$library" | sed -n 's/^ *OS\/ABI: *//p' | awk '{print $NF}')"
    fi
    compile && timeout 60 clang --target="$target" -fuse-ld=lld -nostdlib -Wl,-e,start "$work/program.o" \
      -L"$prefix/lib" -ldysize$d -o "$work/program" >"$work/link.log" 2>&1 \
      || { cat "$work/link.log"; echo "FAIL  a program links with -ldysize$d"; fail=1; }
    [ ! -f "$work/program" ] || equals "the program needs" "$soname" \
      "$(llvm readelf -d "$work/program" | awk '/\(NEEDED\)/ {gsub(/[][]/, "", $NF); print $NF}' | paste -sd' ')" ;;
esac
exit $fail
