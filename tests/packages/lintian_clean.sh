#!/usr/bin/env bash
# lintian --pedantic -I says nothing of the packages or source package that
# each .changes file lists. One lintian checks them all (most of a run's
# time is its own start); when it says something, each file is checked
# alone, so that the report names the one that has the tag.
# debian/control follows the Debian Policy of the current stable release;
# a lintian older than that Policy (Debian 12's) calls any version that it
# does not know yet newer-standards-version, and that tag alone is
# suppressed there, with a note.
#   lintian_clean.sh CHANGES...
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
# The version of Debian Policy that the package follows, and the newest
# one that this lintian knows (its own list of Policy's releases).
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
# clean CHANGES...: lintian says nothing of them, and succeeds.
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
# Some checks look at a source package and its binary packages together
# (what the source has that no package installs, say): alone, no file has
# their tags.
[ -n "$named" ] || echo "FAIL  lintian --pedantic -I of them together: the tags above, which no file has alone"
exit 1
