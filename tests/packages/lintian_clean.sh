#!/usr/bin/env bash
# lintian --pedantic -I says nothing of what each .changes lists: one run
# for all, then one per file to name the one with a tag. An older lintian
# (Debian 12's) than debian/control's Policy: newer-standards-version alone
# is suppressed, with a note.
#   lintian_clean.sh CHANGES...
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
here=$(cd "$(dirname "$0")" && pwd)
declared=$(sed -n 's/^Standards-Version: *//p' "$here/../../debian/control")
known=$(grep -o '"version" *: *"[0-9.]*"' /usr/share/lintian/data/debian-policy/releases.json 2>/dev/null \
  | grep -o '[0-9][0-9.]*' | cut -d. -f1-3 | sort -V | tail -n 1 || true)
suppress=()
if [ -n "$known" ] && [ "$(printf '%s\n' "$known" "$declared" | sort -V | tail -n 1)" != "$known" ]; then
  echo "note: this lintian knows Debian Policy up to $known; the package follows $declared:" \
       "newer-standards-version is suppressed"
  suppress=(--suppress-tags newer-standards-version)
fi
clean() {
  local status=0 out
  out=$(timeout 600 lintian --pedantic -I --fail-on error,warning,info,pedantic "${suppress[@]}" "$@" \
    2>/dev/null) || status=$?
  [ -z "$out" ] || echo "$out"
  [ "$status" -eq 0 ] && [ -z "$out" ]
}
if clean "$@"; then
  for changes in "$@"; do
    echo "ok    lintian --pedantic -I $(basename "$changes"): no tag ($(lintian --version))"
  done
  exit 0
fi
named=""
for changes in "$@"; do
  echo "== lintian of $(basename "$changes") alone"
  if clean "$changes"; then
    echo "ok    lintian --pedantic -I $(basename "$changes"): no tag"
  else
    echo "FAIL  lintian --pedantic -I $(basename "$changes")"; named=yes
  fi
done
# (Some checks see a source and its packages together: alone, no tag.)
[ -n "$named" ] || echo "FAIL  lintian --pedantic -I of them together: the tags above, which no file has alone"
exit 1
