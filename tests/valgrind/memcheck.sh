#!/usr/bin/env bash
# The behaviour tests and the example of a build under valgrind's memcheck:
# no error and no leak (the sweep in its boundary form: the whole would
# take hours under valgrind). scripts/test runs it in the quick loop's
# builds, as its phase valgrind.
#   memcheck.sh BUILD_DIR...
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
command -v valgrind >/dev/null || { echo "skipped: valgrind is not installed (scripts/deps test)"; exit 77; }
for dir in "$@"; do
  echo "== $(basename "$dir"): valgrind memcheck"
  for t in dysize_test_shared dysize_test_static dysize_test_profiled dysize_sweep; do
    DYSIZE_SWEEP=boundaries timeout 600 valgrind -q --error-exitcode=1 --leak-check=full \
      --errors-for-leak-kinds=definite,indirect "$dir/tests/unit/$t" --gtest_brief=1
  done
  timeout 300 valgrind -q --error-exitcode=1 --leak-check=full "$dir/examples/yeardays" 2024 1900 >/dev/null
  echo "memcheck: no errors"
done
