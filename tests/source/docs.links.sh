#!/usr/bin/env bash
# Every relative link of the README and of the docs, [text](target) or an
# image, points at a file or folder that exists.
#   docs.links.sh SOURCE_DIR
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
src=$1
fail=0 links=0
for doc in "$src"/README.md "$src"/NEWS.md "$src"/docs/*.md; do
  [ -e "$doc" ] || continue
  dir=$(dirname "$doc")
  # Targets of inline links, one a line, outside code blocks.
  while read -r target; do
    target=${target%%#*}
    case $target in ''|*://*|mailto:*) continue ;; esac
    links=$((links + 1))
    if [ ! -e "$dir/$target" ]; then
      echo "FAIL  ${doc#"$src"/}: links to $target, which does not exist"; fail=1
    fi
  done < <(awk '/^```/ {code = !code; next} !code' "$doc" | grep -o '\](\([^)]*\))' | sed 's/^](\(.*\))$/\1/')
done
[ $fail -eq 1 ] || echo "ok    $links relative links, each to a file that exists"
exit $fail
