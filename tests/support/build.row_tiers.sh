#!/usr/bin/env bash
# A build of the table sets up exactly the tiers of its row: the tier
# directories that its CTestTestfile.cmake holds are those that the row of
# scripts/builds.txt names, as scripts/lib.sh reads it for scripts/test
# (not as the configure step did), so that a plain ctest in the build runs
# what the table says and no more.
#   build.row_tiers.sh TESTS_BINARY_DIR SOURCE_DIR NAME
set -euo pipefail
source "$(dirname "$0")/lib.sh"
dir=$1 src=$2 name=$3
row=$(bash -c 'source "$1/scripts/lib.sh" && tiers "$2"' - "$src" "$name" | tr -d '^()$' | tr '|' '\n' | sort || true)
# (A tier is a directory of tests/; GoogleTest built from its sources is
# another, "../googletest".)
set_up=$(sed -n 's/^subdirs("\([^"/]*\)")$/\1/p' "$dir/CTestTestfile.cmake" | sort)
check "build $name sets up the tiers of its row, $(paste -sd' ' - <<<"$row") (it sets up: $(paste -sd' ' - <<<"$set_up"))" \
  test -n "$row" -a "$set_up" = "$row"
exit $fail
