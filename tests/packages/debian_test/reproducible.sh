#!/usr/bin/env bash
# Both directories' packages are the same bytes, and so are reprotest's.
set -euo pipefail
source "$(dirname "$0")/common.sh"
# (dpkg-deb clamps the files' times to the changelog's, but only those
# newer than it: an entry dated later than now leaves the times of the
# build, and no two builds are the same until then.)
stamp=$(dpkg-parsechangelog -l "$src/debian/changelog" -STimestamp)
if [ "$stamp" -gt "$(date +%s)" ]; then
  echo "FAIL  debian/changelog's top entry is dated $(LC_ALL=C date -u -R -d "@$stamp"), later than now: until then no build is reproducible"
  fail=1
fi
for deb in "$work"/a/*.deb; do
  other=$work/b/another/place/$(basename "$deb")
  if cmp -s "$deb" "$other"; then
    echo "ok    $(basename "$deb"): identical from both directories"
  else
    echo "FAIL  $(basename "$deb") differs between the two builds:"
    diffoscope --text "$work/diffoscope.txt" "$deb" "$other" >/dev/null 2>&1 || true
    sed -n 1,60p "$work/diffoscope.txt" 2>/dev/null || true
    fail=1
  fi
done

echo "== reprotest"
# Every variation but those that this machine cannot make, each named.
variations=+all
if ! command -v disorderfs >/dev/null || [ ! -e /dev/fuse ]; then
  variations+=,-fileordering; echo "note: not varied: fileordering (needs disorderfs and /dev/fuse)"
fi
if ! timeout 60 unshare -r --uts true 2>/dev/null; then
  variations+=,-domain_host; echo "note: not varied: domain_host (needs a user and UTS namespace: unshare -r --uts)"
fi
# (reprotest 0.7.23's "sudo -h localhost" fails, and another user cannot
# open /dev/fuse: the user is not varied.)
variations+=,-user_group
echo "note: not varied: user_group (reprotest's sudo call fails; as another user, disorderfs cannot open /dev/fuse)"
min_cpus=$(( $(nproc) / 2 )); [ "$min_cpus" -ge 1 ] || min_cpus=1
"$src/tests/support/copy_source.sh" "$src" "$work/r/dysize"
status=0
(cd "$work/r/dysize" && timeout 3600 reprotest --min-cpus="$min_cpus" --variations="$variations" \
   --store-dir="$work/r/out" . -- null) >"$work/r.log" 2>&1 || status=$?
echo "reprotest --variations=$variations: $(grep -m1 -E '^Reproduction (successful|failed)' "$work/r.log" || echo "status $status")"
if [ $status -eq 0 ]; then
  echo "ok    reprotest: the varied build passes its tests, and its .debs are the control build's: $(
    grep -m1 '^No differences in' "$work/r.log" || true)"
else
  grep -m 20 -E '^(FAIL|[0-9]+/[0-9]+ Test .*\*\*\*)' "$work/r.log" || true
  tail -n 80 "$work/r.log"; echo "FAIL  reprotest (status $status)"; fail=1
fi
exit $fail
