#!/usr/bin/env bash
# What a release publishes, each remade and checked: the source tarball
# (reproducible, built read-only, pinned as the README pins it, its ABI),
# the Windows zips and the Arduino library. scripts/test runs it as its
# phase releases; a test that cannot run here says why and is skipped.
#   releases.sh SOURCE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
status=0
for t in dist_repro distcheck pinned_test abi_tools windows_zips arduino_zip; do
  echo "== $t"
  result=0
  "$here/$t.sh" "$1" || result=$?
  [ "$result" -eq 0 ] || [ "$result" -eq 77 ] || status=1
done
exit $status
