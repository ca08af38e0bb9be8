#!/usr/bin/env bash
# What the packages hold: their files, no other package's, stripped, with
# their debugging symbols apart and the processors' markings.
set -euo pipefail
source "$(dirname "$0")/common.sh"
for deb in "${debs[@]}"; do
  echo "$(basename "$deb"):"; files "$deb" | sed 's/^/  /'
done
# No file of the packages is another package's.
owned=$(for deb in "${debs[@]}"; do files "$deb"; done | sort -u | while read -r f; do
  dpkg -S "$f" 2>/dev/null | grep -v '^libdysize' || true; done)
[ -z "$owned" ] || echo "$owned"
check "no file of the packages belongs to another package" test -z "$owned"
check "libdysize1 holds the library and its link, copyright and changelog" test \
  "$(files "$work/a/libdysize1_${version}_amd64.deb" | sort | tr '\n' ' ')" = \
  "$(installed_files elf Runtime /usr/lib/x86_64-linux-gnu None "$so_version" | tr '\n' ' ')\
/usr/share/doc/libdysize1/changelog.gz /usr/share/doc/libdysize1/copyright \
/usr/share/lintian/overrides/libdysize1 "
dpkg-deb -x "$work/a/libdysize-dev_${version}_amd64.deb" "$work/dev"
dpkg-deb -x "$work/a/libdysize1_${version}_amd64.deb" "$work/lib"
check "the shipped libdysize.so.1 is stripped" bash -c '! grep -q "\.debug_\|\.symtab"' \
  <<<"$(readelf -S "$work/lib/usr/lib/x86_64-linux-gnu/libdysize.so.$so_version")"
check "libdysize1-dbgsym holds its debugging symbols" grep -q '/usr/lib/debug/.build-id/.*\.debug$' \
  <<<"$(dpkg-deb -c "$work/a/libdysize1-dbgsym_${version}_amd64.deb")"
check "the stripped libdysize_p.a still calls mcount" grep -Eq '^ +U mcount$' \
  <<<"$(nm "$work/dev/usr/lib/x86_64-linux-gnu/libdysize_p.a")"
dpkg-deb -x "$work/a/libdysize1_${version}_arm64.deb" "$work/arm64"
check "the arm64 libdysize.so.1 carries the BTI and PAC marking" grep -q 'AArch64 feature: BTI, PAC' \
  <<<"$(readelf -n "$work/arm64/usr/lib/aarch64-linux-gnu/libdysize.so.$so_version")"
exit $fail
