#!/usr/bin/env bash
# A build of the table sets up exactly the tiers of its row: the tier
# directories that its CTestTestfile.cmake holds are those that the row of
# scripts/builds.txt names, read here from the table itself, so that a
# plain ctest in the build runs what the table says and no more.
#   build.row_tiers.sh TESTS_BINARY_DIR TABLE NAME
set -euo pipefail
source "$(dirname "$0")/lib.sh"
dir=$1 table=$2 name=$3
row=$(awk -v b="$name" '!/^#/ && $1 == b {$1 = $2 = $3 = ""; print}' "$table" | tr -s ' ' '\n' | sed '/^$/d' | sort)
# (A tier is a directory of tests/; GoogleTest built from its sources is
# another, "../googletest".)
set_up=$(sed -n 's/^subdirs("\([^"/]*\)")$/\1/p' "$dir/CTestTestfile.cmake" | sort)
check "build $name sets up the tiers of its row, $(paste -sd' ' - <<<"$row") (it sets up: $(paste -sd' ' - <<<"$set_up"))" \
  test -n "$row" -a "$set_up" = "$row"
exit $fail
