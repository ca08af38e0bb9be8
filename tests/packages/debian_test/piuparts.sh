#!/usr/bin/env bash
# piuparts on clean Debian 12 and 13 roots.
set -euo pipefail
source "$(dirname "$0")/common.sh"
for release in bookworm trixie; do
  status=0
  base=$(root_tarball "$release" minbase 2>"$work/root.$release.log") || status=$?
  if [ $status -eq 2 ]; then
    echo "skip  piuparts, $release: $(tail -n 1 "$work/root.$release.log")"; continue
  elif [ $status -ne 0 ]; then
    cat "$work/root.$release.log"; echo "FAIL  piuparts, $release: no clean root (mmdebstrap)"; fail=1; continue
  fi
  status=0
  # (/var/cache/debconf/tmp.ci/ is debconf's own working directory, which
  # Debian 13's debconf leaves behind any apt run, and which later piuparts
  # ignore by default; Debian 12's piuparts does not know it yet.)
  timeout 1200 piuparts --basetgz="$base" --distribution="$release" --no-upgrade-test \
    --ignore=/var/cache/debconf/tmp.ci/ \
    "$work/a/libdysize1_${version}_amd64.deb" "$work/a/libdysize-dev_${version}_amd64.deb" \
    >"$work/piuparts.$release.log" 2>&1 || status=$?
  if [ $status -eq 0 ] && grep -q 'PASS: All tests' "$work/piuparts.$release.log"; then
    echo "ok    piuparts, $release: $(grep -E 'PASS: ' "$work/piuparts.$release.log" | sed 's/.*PASS: //' | paste -sd';' -)"
  else
    grep -m 20 -E 'ERROR|FAIL' "$work/piuparts.$release.log"
    echo "FAIL  piuparts, $release (status $status)"; fail=1
  fi
done
exit $fail
