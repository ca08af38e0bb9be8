#!/usr/bin/env bash
# A C program against a fresh install with pkg-config alone, shared and
# --static, built with the build's compiler and flags: it prints the days
# and has REFERENCE's machine and loader (the build's C library); where the
# toolchain file says that its C library is musl (DYSIZE_C_LIBRARY), all
# three programs are musl's: loaded by musl's loader, or static without
# glibc's ABI note.
#   install.pkg_config.sh BUILD_DIR REFERENCE C_COMPILER [FLAGS...]
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
build=$1 reference=$2; shift 2
cc=("$@")
command -v pkg-config >/dev/null || { echo "skipped: pkg-config is not installed (Debian: pkgconf)"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
want=$days
make_work
cmake --install "$build" --prefix "$work/prefix" >/dev/null
pc=$(find "$work/prefix" -name dysize.pc)
[ -n "$pc" ] || { echo "FAIL  the install has no dysize.pc; it has: $(cd "$work/prefix" && find . -type f | sort | tr '\n' ' ')"; exit 1; }
export PKG_CONFIG_PATH
PKG_CONFIG_PATH=$(dirname "$pc")
libdir=$(pkg-config --variable=libdir dysize)
# shellcheck disable=SC2046  # pkg-config prints several flags
"${cc[@]}" "$here/../support/consumer/days.c" -o "$work/shared" $(pkg-config --cflags --libs dysize) -Wl,-rpath,"$libdir"
# shellcheck disable=SC2046
"${cc[@]}" -static "$here/../support/consumer/days.c" -o "$work/static" $(pkg-config --static --cflags --libs dysize)
for kind in shared static; do
  out=$("$work/$kind" 2>&1) || out="$out (exit status $?)"
  if [ "$out" = "$want" ]; then echo "ok    pkg-config, $kind: prints the days"; else
    echo "FAIL  pkg-config, $kind: printed $(printf %q "$out")"; fail=1; fi
done
if grep -q 'NEEDED.*\[libdysize\.so\.1\]' <<<"$(readelf -d "$work/shared")"; then
  echo "ok    pkg-config, shared: needs libdysize.so.1"
else
  echo "FAIL  pkg-config, shared: does not need libdysize.so.1"; fail=1
fi
loader() { readelf -lW "$1" | sed -n 's/.*Requesting program interpreter: \(.*\)\]$/\1/p'; }
machine() { readelf -h "$1" | sed -n 's/^ *Machine: *//p'; }
want_loader=$(loader "$reference")
check "pkg-config, shared: loaded by $want_loader, as $(basename "$reference") is (it is '$(loader "$work/shared")')" \
  test "$(loader "$work/shared")" = "$want_loader" -a -n "$want_loader"
check "pkg-config, static: no loader (it is '$(loader "$work/static")')" test -z "$(loader "$work/static")"
if [ "${DYSIZE_C_LIBRARY:-}" = musl ]; then
  for program in "$reference" "$work/shared"; do
    check "$(basename "$program"): loaded by musl's loader (it is '$(loader "$program")')" \
      grep -q '/ld-musl-[^/]*\.so\.1$' <<<"$(loader "$program")"
  done
  check "pkg-config, static: musl's, without glibc's ABI note" \
    test -z "$(readelf -nW "$work/static" | grep ABI_TAG || true)"
fi
for kind in shared static; do
  check "pkg-config, $kind: for $(machine "$reference") (it is '$(machine "$work/$kind")')" \
    test "$(machine "$work/$kind")" = "$(machine "$reference")"
done
exit $fail
