#!/usr/bin/env bash
# No bash script pipes into a reader that may stop early (grep -q, -m, -l,
# head, sed's q, awk's exit): under pipefail the writer may die of SIGPIPE.
# A line that does it says "SIGPIPE on purpose".
#   source.no_early_readers.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
src=$1
early='(^|[^|])\|[[:space:]]*(grep[[:space:]]([^|]*[[:space:]])?-(-quiet|-silent|-max-count|-files-with-matches|[a-zA-Z]*[qml])|head\b|sed[[:space:]][^|]*[;{[:space:]'"'"']q\b|awk[[:space:]].*\bexit\b)'
found=""
while IFS= read -r -d '' f; do
  first=$(sed -n 1p "$f")
  [[ $first == '#!'*bash* ]] || grep -q '^# shellcheck shell=bash' "$f" || continue
  hits=$(grep -nE -- "$early" "$f" | grep -v 'SIGPIPE on purpose' | grep -Ev 'awk[[:space:]].*END[^}]*\bexit\b' || true)
  [ -z "$hits" ] || found+=$(sed "s|^|${f#"$src"/}:|" <<<"$hits")$'\n'
done < <(find "$src" \( -name build -o -name .git \) -prune -o -type f \
           \( -name '*.sh' -o -path '*/scripts/*' -o -path '*/.ci/*' -o -path '*/debian/tests/*' -o -name run \) \
           ! -name source.no_early_readers.sh -print0)
[ -z "$found" ] || printf '%s' "$found"
check "no bash script pipes into a reader that stops early" test -z "$found"
exit $fail
