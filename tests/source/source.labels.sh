#!/usr/bin/env bash
# The tests whose names say that they sweep are what `ctest -L sweep` lists,
# and `ctest -L unit -LE sweep` lists none of them: the label holds as the
# build's CMake records it. Run in the build directory, as ctest runs it.
#   source.labels.sh CTEST
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
ctest=$1
# (ctest -N on a copy of the build's CTestTestfile.cmake files, so that it
# writes its own Testing/Temporary/LastTest.log, not the run's.)
make_work labels
find . -name CTestTestfile.cmake -not -path './Testing/*' | while read -r f; do
  mkdir -p "$work/$(dirname "$f")" && cp "$f" "$work/$f"
done
names() { (cd "$work" && "$ctest" -N "$@") | sed -n 's/^ *Test *#[0-9]*: //p' | sort; }
by_name=$(names | grep -i sweep || true)
labelled=$(names -L '^sweep$')
quick=$(names -L '^unit$' -LE '^sweep$' | grep -i sweep || true)
check "the sweeps by name carry the label sweep: ${by_name//$'\n'/ }" test -n "$by_name" -a "$by_name" = "$labelled"
check "ctest -L unit -LE sweep leaves them out${quick:+, not: ${quick//$'\n'/ }}" test -z "$quick"
exit $fail
