#!/usr/bin/env bash
# scripts/dist-arduino: the same bytes from two clones; the library's files;
# its example and docs/firmware.md's sketch, built by arduino-builder for
# the Uno and the Mega 2560, print the days on qemu-system-avr's boards.
#   arduino_zip.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
src=$(cd "$1" && pwd)
git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1 \
  || { echo "skipped: the library is made from a git checkout, and this is none"; exit 77; }
for tool in python3 arduino-builder avr-gcc qemu-system-avr; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/deps test)"; exit 77; }
done
make_work dysize-arduino
rev=$(git -C "$src" rev-parse HEAD)
in_two_clones "$src" 300 scripts/dist-arduino
one=$(echo "$work"/one/build/dist/dysize-*-arduino.zip) zip=$(basename "$one")
two=$work/a/second/clone/build/dist/$zip
if cmp -s "$one" "$two" && cmp -s "$one.sha256" "$two.sha256"; then
  echo "ok    $zip of $rev: identical from both clones, $(stat -c %s "$one") bytes: $(cut -d' ' -f1 "$one.sha256")"
else
  echo "FAIL  $zip of $rev differs between the two clones"; fail=1
fi
check "cd build/dist && sha256sum -c $zip.sha256" bash -c 'cd "$1" && sha256sum --quiet -c "$2"' - \
  "$work/one/build/dist" "$zip.sha256"

files=$(python3 -c 'import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); z.extractall(sys.argv[2]);
print("\n".join(sorted(z.namelist())))' "$one" "$work/libraries")
check "$zip holds the library dysize/: library.properties, src/, examples/YearDays/, LICENSE" test "$files" = \
  "$(printf '%s\n' dysize/ dysize/LICENSE dysize/examples/ dysize/examples/YearDays/ \
     dysize/examples/YearDays/YearDays.ino dysize/library.properties dysize/src/ dysize/src/dysize.cpp \
     dysize/src/dysize.h)"
library=$work/libraries/dysize
check "its src/ is the tree's dysize.h and dysize.cpp" bash -c 'cmp -s "$1" "$2" && cmp -s "$3" "$4"' - \
  "$library/src/dysize.h" "$src/include/dysize.h" "$library/src/dysize.cpp" "$src/calendar/dysize.cpp"
properties=$(cat "$library/library.properties")
for line in name=dysize "version=$(project_version "$src")" 'architectures=*' includes=dysize.h; do
  check "library.properties says $line" grep -qxF -- "$line" <<<"$properties"
done

# (Debian 12's Arduino core does not compile with its gcc-avr 5.4, whose
# <float.h> gives C alone DECIMAL_DIG: given the compiler's own, as
# docs/firmware.md tells the IDE's users.)
days_printed=$(printf '1900 365\r\n2000 366\r\n2024 366\r\n-400 366\r')
mkdir -p "$work/DocSketch"
doc_block "$src/docs/firmware.md" '## The Arduino library' >"$work/DocSketch/DocSketch.ino"
for board in uno:arduino:avr:uno:YearDays mega2560:arduino:avr:mega:cpu=atmega2560:YearDays uno:arduino:avr:uno:DocSketch; do
  sketch=${board##*:} board=${board%:*}
  machine=${board%%:*} fqbn=${board#*:}
  sketch_file=$library/examples/$sketch/$sketch.ino expected=$days_printed
  [ "$sketch" = DocSketch ] && sketch_file=$work/DocSketch/DocSketch.ino expected=$(printf '366\r')
  build=$work/build-$machine-$sketch
  compile() {
    rm -rf "$build" && mkdir -p "$build"
    timeout 300 arduino-builder -compile -hardware /usr/share/arduino/hardware -hardware /usr/share/arduino-builder \
      -tools /usr/share/arduino-builder -libraries "$work/libraries" -fqbn "$fqbn" -build-path "$build" "$@" \
      "$sketch_file" >"$build.log" 2>&1
  }
  if ! compile && grep -q "'DECIMAL_DIG' was not declared\|‘DECIMAL_DIG’ was not declared" "$build.log"; then
    echo "note  $fqbn: the Arduino core does not compile with this gcc-avr (DECIMAL_DIG): given -DDECIMAL_DIG=__DECIMAL_DIG__"
    compile -prefs=compiler.cpp.extra_flags=-DDECIMAL_DIG=__DECIMAL_DIG__ || true
  fi
  if [ ! -f "$build/$sketch.ino.elf" ]; then
    tail -n 20 "$build.log"; echo "FAIL  $fqbn: arduino-builder does not compile $sketch"; fail=1; continue
  fi
  echo "ok    $fqbn: arduino-builder compiles $sketch: $(grep -m1 '^Sketch uses' "$build.log")"
  out=$work/$machine-$sketch.out
  : >"$out"
  qemu-system-avr -M "$machine" -nographic -monitor none -serial stdio -bios "$build/$sketch.ino.elf" \
    </dev/null >"$out" 2>"$out.err" &
  emulator=$!
  start=$SECONDS
  while [ "$(cat "$out")" != "$expected" ] && [ $((SECONDS - start)) -lt 30 ] && kill -0 "$emulator" 2>/dev/null; do
    sleep 0.1
  done
  kill "$emulator" 2>/dev/null || true; wait "$emulator" 2>/dev/null || true
  check "$fqbn: $sketch prints the days on the emulated board (-M $machine)" \
    test "$(cat "$out")" = "$expected"
  [ "$(cat "$out")" = "$expected" ] || od -c "$out"
done

remakes 'dysize-\(.*\)-arduino\.zip' scripts/dist-arduino
exit $fail
