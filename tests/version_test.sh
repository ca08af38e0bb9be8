#!/bin/sh
# The release notes and the Debian packages carry the project's version: the
# top entry of NEWS.md, and the top entry of debian/changelog (a Debian
# revision aside).
#   version_test.sh SOURCE_DIR VERSION
set -u
src=$1 version=$2
fail=0
news=$(sed -n 's/^## \[\([^]]*\)\].*/\1/p' "$src/NEWS.md" | head -n 1)
debian=$(sed -n '1s/^dysize (\([^)]*\)).*/\1/p' "$src/debian/changelog")
debian=${debian%%-*}
for pair in "NEWS.md:$news" "debian/changelog:$debian"; do
  if [ "${pair#*:}" = "$version" ]; then
    echo "ok    ${pair%%:*} is at $version"
  else
    echo "FAIL  ${pair%%:*} is at '${pair#*:}', the project at $version"; fail=1
  fi
done
exit $fail
