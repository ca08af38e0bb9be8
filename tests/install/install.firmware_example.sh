#!/usr/bin/env bash
# docs/firmware.md's firmware program, run as written from the source
# root after the build is installed (its prefix, /opt/firmware, and build
# directory are the test's own): the board prints the days.
# The block is the one after the first line that holds TEXT, and its
# build directory build/FW.
#   install.firmware_example.sh SOURCE_DIR BUILD_DIR TEXT FW
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
src=$1 build=$2 text=$3 fw=$4
make_work firmware-example
block=$(doc_block "$src/docs/firmware.md" "$text")
grep -q 'qemu-system' <<<"$block" || { echo "FAIL  docs/firmware.md: no block that runs qemu-system after '$text'"; exit 1; }
grep -q "build/$fw" <<<"$block" || { echo "FAIL  docs/firmware.md: the block after '$text' builds no build/$fw"; exit 1; }
timeout 120 cmake --install "$build" --prefix "$work/prefix" >/dev/null
script=${block//\/opt\/firmware/$work/prefix}
script=${script//build\/$fw/$work/fw}
status=0
# (qemu writes the board's console to its standard error; its lines come
# last, after CMake's.)
all=$(cd "$src" && timeout 600 bash -euo pipefail -c "$script" 2>&1) || status=$?
all=${all//$'\r'/}
out=$(tail -n "$(wc -l <<<"$days")" <<<"$all")
if [ "$status" -eq 0 ] && [ "$out" = "$days" ]; then
  echo "ok    docs/firmware.md's program, built against the install, prints the days on the board"
else
  tail -n 20 <<<"$all"
  echo "FAIL  docs/firmware.md's program (exit status $status): printed $(printf %q "$out"), want $(printf %q "$days")"
  exit 1
fi
