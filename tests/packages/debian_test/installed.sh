#!/usr/bin/env bash
# Installed side by side with apt, used, and purged without a trace.
set -euo pipefail
source "$(dirname "$0")/common.sh"
DEBIAN_FRONTEND=noninteractive apt_get install -y -qq --no-install-recommends "${debs[@]}" >"$work/apt.log" 2>&1 \
  || { cat "$work/apt.log"; echo "FAIL  apt-get install of the four packages"; exit 1; }
echo "ok    apt-get install: libdysize1 and libdysize-dev for ${archs[*]}, side by side"
[ ${#cross[@]} -eq 0 ] || echo "left out: installing the packages for ${cross[*]}: their programs run here" \
  "only under qemu-user, where the table's builds of them run the tests"
for arch in "${archs[@]}"; do
  "$src/debian/tests/installed" "$arch" || fail=1
done

echo "== purged"
purge
left=$(for deb in "${debs[@]}"; do files "$deb"; done | sort -u | while read -r f; do
  if [ -e "$f" ] || [ -L "$f" ]; then echo "$f"; fi; done)
[ -z "$left" ] || echo "$left"
check "apt-get purge leaves none of the packages' files" test -z "$left"
exit $fail
