#!/usr/bin/env bash
# The source tarball builds as `make distcheck` would have it: from a
# read-only directory, out of tree, built, tested (but the sweeps of every
# int), installed into a DESTDIR (exactly the expected files) and
# uninstalled without a trace; and its toolchain files build firmware
# (Cortex-M0, RV32IMAC, the AVR of the Arduino Uno, the ESP8266's LX106),
# WASI, macOS on arm64 and Android's arm64-v8a from it too, as the docs say
# (where the tools are: scripts/deps firmware wasm cross).
#   distcheck.sh SOURCE_DIR [TARBALL]   default: scripts/dist of HEAD
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
src=$(cd "$1" && pwd)
tarball=${2:-}
if [ -z "$tarball" ]; then
  git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1 \
    || { echo "skipped: the tarball is made from a git checkout, and this is none"; exit 77; }
  tarball=$("$src/scripts/dist" 2>/dev/null | sed -n 's/^\(build\/dist\/[^:]*\):.*/\1/p')
  tarball=$src/$tarball
fi
name=$(basename "$tarball" .tar.gz)
work=$(mktemp -d /tmp/dysize-distcheck.XXXXXX)
mounted=""
cleanup() {
  [ -z "$mounted" ] || umount "$work/ro" || true
  chmod -R u+w "$work"; rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/ro"
tar -C "$work/ro" -xzf "$tarball"
chmod -R a-w "$work/ro"

# (A failed run shows each failing test's whole message.)
failures=$(cd "$(dirname "$0")/../support" && pwd)/ctest_failures.sh
# Every test but the sweeps of every int, whose results a tarball cannot
# change: the table's builds of the same compilers sweep the same code.
cat >"$work/build.sh" <<SCRIPT
set -euo pipefail
cmake -S "$work/ro/$name" -B "$work/build" -DDYSIZE_WERROR=ON -DCMAKE_INSTALL_PREFIX=/usr/local >/dev/null
cmake --build "$work/build" -j "$(nproc)" >/dev/null
cd "$work/build" && ctest -j "$(nproc)" --output-on-failure -LE '^archive_sweep\$' >"$work/ctest.log" 2>&1 \
  || { "$failures" "$work/ctest.log"; exit 1; }
grep "tests passed" "$work/ctest.log"
DESTDIR="$work/dest" cmake --install "$work/build" >/dev/null
SCRIPT
# readonly_run SCRIPT: SCRIPT with the source read-only (as root, a
# read-only bind mount); a write into the source must fail (status 3).
readonly_run() {
  local readonly_build="touch '$work/ro/$name/x' 2>/dev/null && exit 3; bash '$1'"
  if [ "$(id -u)" -ne 0 ]; then
    bash -c "$readonly_build"
  elif unshare --mount --propagation private true 2>/dev/null; then
    unshare --mount --propagation private bash -c "mount --bind -o ro '$work/ro' '$work/ro' && $readonly_build"
  else
    # (In a chroot a mount namespace cannot be private: mounted here.)
    if [ -z "$mounted" ]; then mount --bind -o ro "$work/ro" "$work/ro"; mounted=yes; fi
    bash -c "$readonly_build"
  fi
}
if readonly_run "$work/build.sh"; then
  echo "ok    $name: built and tested out of tree from a read-only source"
else
  echo "FAIL  $name: does not build or test from a read-only source (status $?)"; exit 1
fi

# cross NAME OPTIONS...: a build with the tarball's toolchain files in
# build-NAME: libdysize.a is built, and every test passes.
cross() {
  local b=$work/build-$1; shift
  cat >"$b.sh" <<SCRIPT
set -euo pipefail
cmake -S "$work/ro/$name" -B "$b" -DDYSIZE_WERROR=ON $* >"$b.log" 2>&1 || { cat "$b.log"; exit 1; }
cmake --build "$b" -j "$(nproc)" >>"$b.log" 2>&1 || { tail -n 40 "$b.log"; exit 1; }
test -f "$b/calendar/libdysize.a" || { echo "no libdysize.a in $b/calendar"; exit 1; }
cd "$b" && ctest -j "$(nproc)" --output-on-failure -LE '^archive_sweep\$' >"$b.ctest.log" 2>&1 \\
  || { "$failures" "$b.ctest.log"; exit 1; }
grep -E "tests passed|\(Skipped\)" "$b.ctest.log"
SCRIPT
  readonly_run "$b.sh"
}
tc=$work/ro/$name/cmake
if ! command -v arm-none-eabi-gcc >/dev/null; then
  echo "skip  $name: the firmware build: arm-none-eabi-gcc is not installed (scripts/deps firmware)"
elif cross cortex-m0 "-DCMAKE_TOOLCHAIN_FILE=$tc/arm-none-eabi.cmake -DDYSIZE_CORE=cortex-m0"; then
  echo "ok    $name: cmake/arm-none-eabi.cmake, DYSIZE_CORE=cortex-m0: libdysize.a built and tested, read-only"
else
  echo "FAIL  $name: the firmware build for cortex-m0 from a read-only source (status $?)"; fail=1
fi
if ! command -v riscv64-unknown-elf-gcc >/dev/null || ! command -v qemu-system-riscv32 >/dev/null; then
  echo "skip  $name: the RISC-V firmware build: riscv64-unknown-elf-gcc or qemu-system-riscv32 is not installed (scripts/deps firmware)"
elif cross rv32imac "-DCMAKE_TOOLCHAIN_FILE=$tc/riscv32-unknown-elf.cmake -DDYSIZE_CORE=rv32imac"; then
  echo "ok    $name: cmake/riscv32-unknown-elf.cmake, DYSIZE_CORE=rv32imac: libdysize.a built and tested, read-only"
else
  echo "FAIL  $name: the firmware build for rv32imac from a read-only source (status $?)"; fail=1
fi
if ! command -v avr-gcc >/dev/null || ! command -v qemu-system-avr >/dev/null; then
  echo "skip  $name: the AVR build: avr-gcc or qemu-system-avr is not installed (scripts/deps firmware)"
elif cross atmega328p "-DCMAKE_TOOLCHAIN_FILE=$tc/avr.cmake -DDYSIZE_CORE=atmega328p"; then
  echo "ok    $name: cmake/avr.cmake, DYSIZE_CORE=atmega328p: libdysize.a built and tested, read-only"
else
  echo "FAIL  $name: the AVR build for atmega328p from a read-only source (status $?)"; fail=1
fi
if ! command -v xtensa-lx106-elf-gcc >/dev/null || ! command -v qemu-system-xtensa >/dev/null; then
  echo "skip  $name: the LX106 build: xtensa-lx106-elf-gcc or qemu-system-xtensa is not installed (scripts/deps firmware)"
elif cross lx106 "-DCMAKE_TOOLCHAIN_FILE=$tc/xtensa-lx106-elf.cmake"; then
  echo "ok    $name: cmake/xtensa-lx106-elf.cmake: libdysize.a built and tested, read-only"
else
  echo "FAIL  $name: the LX106 build from a read-only source (status $?)"; fail=1
fi
if [ ! -d /usr/lib/wasm32-wasi ] || ! command -v node >/dev/null; then
  echo "skip  $name: the WebAssembly build: wasi-libc or node is not installed (scripts/deps wasm)"
elif cross wasi "-DCMAKE_TOOLCHAIN_FILE=$tc/wasm32-wasi.cmake"; then
  echo "ok    $name: cmake/wasm32-wasi.cmake: libdysize.a built and tested, read-only"
else
  echo "FAIL  $name: the WebAssembly build for WASI from a read-only source (status $?)"; fail=1
fi
# (Built as docs/platforms.md says, with clang and lld alone; their tests
# read the files and sweep the code on Linux of the same processor.)
for t in macos:arm64-apple-macos android:aarch64-linux-android; do
  if ! command -v clang >/dev/null || ! command -v ld.lld >/dev/null || ! command -v llvm-readobj >/dev/null; then
    echo "skip  $name: the ${t%%:*} build: clang, lld or llvm is not installed (scripts/deps cross)"
  elif cross "${t%%:*}" "-DCMAKE_TOOLCHAIN_FILE=$tc/${t#*:}.cmake"; then
    echo "ok    $name: cmake/${t#*:}.cmake: libdysize.a built and tested, read-only"
  else
    echo "FAIL  $name: the build of cmake/${t#*:}.cmake from a read-only source (status $?)"; fail=1
  fi
done

version=$(project_version "$work/ro/$name")
expected=$(installed_files elf all lib RelWithDebInfo "$version" | sed 's|^|/usr/local/|')
manifest=$(sort "$work/build/install_manifest.txt")
present=$(cd "$work/dest" && find . \( -type f -o -type l \) | sed 's/^\.//' | sort)
if [ "$manifest" = "$expected" ] && [ "$present" = "$expected" ]; then
  echo "ok    $name: installs the $(wc -l <<<"$expected") expected files, all in its manifest"
else
  echo "FAIL  $name: the install (< expected, > manifest, then > in DESTDIR):"
  diff <(echo "$expected") <(echo "$manifest") || true
  diff <(echo "$expected") <(echo "$present") || true
  fail=1
fi

# Uninstalled by the manifest (which has no final newline): nothing is left.
while read -r f || [ -n "$f" ]; do rm -f "$work/dest$f"; done <"$work/build/install_manifest.txt"
find "$work/dest" -depth -type d -empty -delete
if [ ! -e "$work/dest" ]; then
  echo "ok    $name: uninstalled by its manifest, nothing is left"
else
  echo "FAIL  $name: left after uninstalling by the manifest:"; find "$work/dest"; fail=1
fi
exit $fail
