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
# Each build: its name, what it needs (commands, or a directory), the set
# of scripts/deps that installs that, its toolchain file and its core. The
# builds of macOS and Android are as docs/platforms.md says, with clang and
# lld alone; their tests read the files and sweep the code on Linux of the
# same processor.
while read -r what needs set file core; do
  [ -n "$what" ] || continue
  missing=""
  for n in ${needs//,/ }; do
    if [[ $n == /* ]]; then [ -d "$n" ] || missing+=" $n"; else command -v "$n" >/dev/null || missing+=" $n"; fi
  done
  label="cmake/$file${core:+, DYSIZE_CORE=$core}"
  if [ -n "$missing" ]; then
    echo "skip  $name: $label: not installed:$missing (scripts/deps $set)"
  elif cross "$what" "-DCMAKE_TOOLCHAIN_FILE=$tc/$file${core:+ -DDYSIZE_CORE=$core}" </dev/null; then
    echo "ok    $name: $label: libdysize.a built and tested, read-only"
  else
    echo "FAIL  $name: $label: not built and tested from a read-only source (status $?)"; fail=1
  fi
done <<'BUILDS'
cortex-m0  arm-none-eabi-gcc                           firmware arm-none-eabi.cmake         cortex-m0
rv32imac   riscv64-unknown-elf-gcc,qemu-system-riscv32 firmware riscv32-unknown-elf.cmake   rv32imac
atmega328p avr-gcc,qemu-system-avr                     firmware avr.cmake                   atmega328p
lx106      xtensa-lx106-elf-gcc,qemu-system-xtensa     firmware xtensa-lx106-elf.cmake
wasi       /usr/lib/wasm32-wasi,node                   wasm     wasm32-wasi.cmake
macos      clang,ld.lld,llvm-readobj                   cross    arm64-apple-macos.cmake
android    clang,ld.lld,llvm-readobj                   cross    aarch64-linux-android.cmake
BUILDS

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
