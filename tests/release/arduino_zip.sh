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

# (In the zip's own order, which is the writer's, not the file system's.)
files=$(python3 -c 'import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); z.extractall(sys.argv[2]);
print("\n".join(z.namelist()))' "$one" "$work/libraries")
check "$zip holds the library dysize/, in name order: library.properties, src/, examples/YearDays/, LICENSE" test "$files" = \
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
# properties_problems FILE: what the 1.5 library format finds wrong in
# FILE, a line each: a field that it requires missing, empty or given
# twice, or a value that it does not allow.
properties_problems() {
  awk -F= '
    BEGIN {
      n = split("name version author maintainer sentence paragraph category url architectures", required, " ")
      split("Display|Communication|Signal Input/Output|Sensors|Device Control|Timing|Data Storage|Data Processing|Other", c, "|")
      for (i in c) categories[c[i]] = 1
    }
    /^[ \t]*(#|$)/ {next}
    !/=/ {print "not a field: " $0; next}
    {key = $1; value = substr($0, length($1) + 2); if (seen[key]++) print "given twice: " key; field[key] = value}
    END {
      for (i = 1; i <= n; i++) if (field[required[i]] == "") print "missing: " required[i]
      if ("name" in field && field["name"] !~ /^[A-Za-z0-9][A-Za-z0-9 ._-]*$/) print "name: not a library name: " field["name"]
      if ("version" in field && field["version"] !~ /^[0-9]+\.[0-9]+\.[0-9]+$/) print "version: not MAJOR.MINOR.PATCH: " field["version"]
      if ("category" in field && !(field["category"] in categories)) print "category: not one of the format: " field["category"]
      if ("url" in field && field["url"] !~ /^https?:\/\/[^ ]+$/) print "url: not an http(s) address: " field["url"]
      if ("architectures" in field && field["architectures"] !~ /^(\*|[a-z0-9_]+(,[a-z0-9_]+)*)$/) print "architectures: not * or a list: " field["architectures"]
    }' "$1"
}
problems=$(properties_problems "$library/library.properties")
check "library.properties has every field that the 1.5 format requires, each allowed${problems:+: $problems}" \
  test -z "$problems"
# ... and the check names what is wrong in a library.properties that lacks
# or misspells one.
for plant in 'sentence|missing: sentence' 'maintainer|missing: maintainer' 'category=Calendar|category: not one of the format: Calendar'; do
  field=${plant%%|*} want=${plant#*|}
  if [[ $field == *=* ]]; then
    sed "s|^${field%%=*}=.*|$field|" "$library/library.properties" >"$work/planted.properties"
  else
    grep -v "^$field=" "$library/library.properties" >"$work/planted.properties"
  fi
  found=$(properties_problems "$work/planted.properties")
  check "a library.properties with ${field//|/ } is found wrong: $want (found: ${found//$'\n'/; })" grep -qxF -- "$want" <<<"$found"
done
# The example and docs/firmware.md's sketch talk at the rate the doc gives.
rate=$(sed -n 's/.*on the serial port at \([0-9]*\) baud.*/\1/p' "$src/docs/firmware.md")
for sketch in "$library/examples/YearDays/YearDays.ino" "$src/docs/firmware.md"; do
  check "$(basename "$sketch"): Serial.begin(${rate:-?}), at docs/firmware.md's rate" \
    grep -q "Serial\.begin(${rate:-none})" "$sketch"
done

# (Debian 12's Arduino core does not compile with its gcc-avr 5.4, whose
# <float.h> gives C alone DECIMAL_DIG: given the compiler's own, as
# docs/firmware.md tells the IDE's users.)
days_printed=$(printf '1900 365\r\n2000 366\r\n2024 366\r\n-400 366\r')
mkdir -p "$work/DocSketch" "$work/doc"
doc_block "$src/docs/firmware.md" '## The Arduino library' >"$work/DocSketch/DocSketch.ino"
# docs/firmware.md's builder commands for the Uno and the Mega, as written,
# beside the zip.
cp "$one" "$work/doc/"
doc_block "$src/docs/firmware.md" 'example builds for the Uno and the Mega 2560 from' >"$work/doc/build.sh"
(cd "$work/doc" && timeout 600 bash -eu build.sh) >"$work/doc.log" 2>&1 || true
for board in uno:arduino:avr:uno:YearDays mega2560:arduino:avr:mega:cpu=atmega2560:YearDays uno:arduino:avr:uno:DocSketch; do
  sketch=${board##*:} board=${board%:*}
  machine=${board%%:*} fqbn=${board#*:}
  expected=$days_printed
  if [ "$sketch" = DocSketch ]; then
    sketch_file=$work/DocSketch/DocSketch.ino expected=$(printf '366\r')
    build=$work/build-$machine-$sketch log=$build.log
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
    how="arduino-builder"
  else
    build=$work/doc/build-${machine%2560} log=$work/doc.log how="docs/firmware.md's arduino-builder command"
  fi
  if [ ! -f "$build/$sketch.ino.elf" ]; then
    tail -n 20 "$log"
    # (The builder's own words for a library that it refuses.)
    why=$(grep -m1 -iE 'invalid library|missing|error:' "$log" || true)
    echo "FAIL  $fqbn: $how does not compile $sketch${why:+: $why}"; fail=1; continue
  fi
  echo "ok    $fqbn: $how compiles $sketch"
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
