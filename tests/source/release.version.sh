#!/bin/sh
# The release notes and the Debian packages carry the project's version: the
# top entry of NEWS.md, and the top entry of debian/changelog (a Debian
# revision aside). Between releases, NEWS.md's top entry is "Unreleased",
# "In development as VERSION.", and the Debian version is VERSION~dev.
#   release.version.sh SOURCE_DIR VERSION
set -u
LC_ALL=C; export LC_ALL  # tools' output is read in the C locale
src=$1 version=$2
fail=0
news=$(sed -n 's/^## \[\([^]]*\)\].*/\1/p' "$src/NEWS.md" | sed -n 1p)
debian=$(sed -n '1s/^dysize (\([^)]*\)).*/\1/p' "$src/debian/changelog")
debian=${debian%%-*}
if [ "$news" = Unreleased ]; then
  if grep -qx "In development as $version\." "$src/NEWS.md"; then
    news=$version
  else
    news="Unreleased, not in development as $version"
  fi
  if [ "$debian" = "$version~dev" ]; then debian=$version; fi
fi
for pair in "NEWS.md:$news" "debian/changelog:$debian"; do
  if [ "${pair#*:}" = "$version" ]; then
    echo "ok    ${pair%%:*} is at $version"
  else
    echo "FAIL  ${pair%%:*} is at '${pair#*:}', the project at $version"; fail=1
  fi
done
exit $fail
