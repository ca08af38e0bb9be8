#!/usr/bin/env bash
# lintian --pedantic on every .changes: clean, but for what is overridden.
set -euo pipefail
source "$(dirname "$0")/common.sh"
all_changes=("$work"/s/dysize_*_source.changes)
for arch in "${archs[@]}" "${cross[@]}"; do all_changes+=("$work"/a/dysize_*_"$arch".changes); done
"$src/tests/packages/lintian_clean.sh" "${all_changes[@]}" || fail=1
exit $fail
