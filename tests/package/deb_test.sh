#!/usr/bin/env bash
# Packages a fresh /usr build of this source with CPack and checks what the
# .deb holds and says of itself, and that the .tar.gz holds the same files.
#   deb_test.sh SOURCE_DIR ARCH C_COMPILER CXX_COMPILER [TOOLCHAIN_FILE]
set -euo pipefail
src=$1 arch=$2 cc=$3 cxx=$4 toolchain=${5:-}
case $arch in
  amd64) multiarch=x86_64-linux-gnu ;;
  i386)  multiarch=i386-linux-gnu ;;
  *) echo "unknown architecture $arch"; exit 2 ;;
esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
args=(-DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF -DDYSIZE_BUILD_EXAMPLES=OFF
      -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx")
[ -n "$toolchain" ] && args+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")
cmake -S "$src" -B "$work/build" "${args[@]}" >/dev/null
cmake --build "$work/build" -j "$(nproc)" >/dev/null
(cd "$work/build" && cpack -G DEB >/dev/null && cpack -G TGZ >/dev/null)

deb=$work/build/libdysize-dev_1.0.0_$arch.deb
tgz=$work/build/libdysize-dev-1.0.0-$arch.tar.gz
fail=0
check() {  # check NAME COMMAND...
  local name=$1; shift
  if "$@"; then echo "ok    $name"; else echo "FAIL  $name"; fail=1; fi
}
check "made $(basename "$deb")" test -f "$deb"
check "made $(basename "$tgz")" test -f "$tgz"
[ $fail -eq 0 ] || exit 1

field() { dpkg-deb -f "$deb" "$1"; }
check "Package: libdysize-dev" test "$(field Package)" = libdysize-dev
check "Version: 1.0.0" test "$(field Version)" = 1.0.0
check "Architecture: $arch" test "$(field Architecture)" = "$arch"
check "Maintainer is a name with an address" bash -c "[[ '$(field Maintainer)' =~ ^[^\<]+\ \<[^\>]+@[^\>]+\>$ ]]"
check "Section: libdevel" test "$(field Section)" = libdevel
check "Description speaks of the calendar" bash -c "dpkg-deb -f '$deb' Description | grep -q 'proleptic Gregorian'"

lib=usr/lib/$multiarch
want="usr/include/dysize.h
$lib/cmake/dysize/dysizeConfig.cmake
$lib/cmake/dysize/dysizeConfigVersion.cmake
$lib/cmake/dysize/dysizeTargets-relwithdebinfo.cmake
$lib/cmake/dysize/dysizeTargets.cmake
$lib/libdysize.a
$lib/libdysize.so -> libdysize.so.1
$lib/libdysize.so.1 -> libdysize.so.1.0.0
$lib/libdysize.so.1.0.0
$lib/libdysize_p.a
$lib/pkgconfig/dysize.pc
$lib/pkgconfig/dysize_p.pc
usr/share/man/man3/dysize.3.gz"
# The files and links, without the directories.
got=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); $1=$2=$3=$4=$5=""; sub(/^ +/, ""); print}' | sort)
check "the .deb holds the header, libraries, package files and manual page" test "$got" = "$want"
[ "$got" = "$want" ] || diff <(echo "$want") <(echo "$got") || true
check "the libraries are $arch objects" bash -c "dpkg-deb -x '$deb' '$work/root' && \
  readelf -h '$work/root/$lib/libdysize.so.1.0.0' | grep -q 'Class: *ELF$([ "$arch" = i386 ] && echo 32 || echo 64)'"

tar_files=$(tar -tzf "$tgz" | grep -v '/$' | sed 's|^[^/]*/||' | sort)
want_tar=$(sed 's/ -> .*//; s|^usr/||; s|^lib/'"$multiarch"'/|lib/'"$multiarch"'/|' <<<"$want" | sort)
check "the .tar.gz holds the same files" test "$tar_files" = "$want_tar"
[ "$tar_files" = "$want_tar" ] || diff <(echo "$want_tar") <(echo "$tar_files") || true

exit $fail
