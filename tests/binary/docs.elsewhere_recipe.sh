#!/usr/bin/env bash
# docs/platforms.md's recipe for a platform whose loader is not here, run
# as written in a copy of the source named dysize: it installs the
# library that the toolchain file's platform loads.
#   docs.elsewhere_recipe.sh SOURCE_DIR
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
src=$1
source "$src/tests/support/lib.sh"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
recipe=$(doc_block "$src/docs/platforms.md" 'To build them from Linux as these builds do')
[ -n "$recipe" ] || { echo "FAIL  docs/platforms.md has no recipe after 'To build them from Linux as these builds do'"; exit 1; }
"$src/tests/support/copy_source.sh" "$src" "$work/dysize"
if ! (cd "$work" && timeout 600 bash -euo pipefail -c "$recipe") >"$work/log" 2>&1; then
  cat "$work/log"; echo "FAIL  the recipe of docs/platforms.md:"; echo "$recipe"; exit 1
fi
found=$(cd "$work/dist" && find . -name 'libdysize*.dylib' -o -name 'libdysize.so*' -o -name '*.dll' | sort | paste -sd' ')
if [ -z "$found" ]; then echo "FAIL  the recipe installed no shared library: $(cd "$work/dist" && find . -type f | paste -sd' ')"; exit 1; fi
echo "ok    the recipe of docs/platforms.md, run as written, installed $found"
