#!/usr/bin/env bash
# What the packages hold, for every architecture built: their files, no
# other package's, stripped, with their debugging symbols apart and the
# processors' markings.
set -euo pipefail
source "$(dirname "$0")/common.sh"
all=()
for arch in "${archs[@]}" "${cross[@]}"; do
  for p in libdysize1 libdysize-dev; do all+=("$work/a/${p}_${version}_$arch.deb"); done
done
for deb in "${all[@]}"; do
  echo "$(basename "$deb"):"; files "$deb" | sed 's/^/  /'
done
# No file of the packages is another package's.
owned=$(for deb in "${all[@]}"; do files "$deb"; done | sort -u | while read -r f; do
  dpkg -S "$f" 2>/dev/null | grep -v '^libdysize' || true; done)
[ -z "$owned" ] || echo "$owned"
check "no file of the packages belongs to another package" test -z "$owned"
for arch in "${archs[@]}" "${cross[@]}"; do
  multiarch=$(dpkg-architecture -a"$arch" -qDEB_HOST_MULTIARCH 2>/dev/null)
  check "$arch: libdysize1 holds the library and its link, copyright and changelog" test \
    "$(files "$work/a/libdysize1_${version}_$arch.deb" | sort | tr '\n' ' ')" = \
    "$(installed_files elf Runtime "/usr/lib/$multiarch" None "$so_version" | tr '\n' ' ')\
/usr/share/doc/libdysize1/changelog.gz /usr/share/doc/libdysize1/copyright \
/usr/share/lintian/overrides/libdysize1 "
  mkdir -p "$work/dev/$arch" "$work/lib/$arch"
  dpkg-deb -x "$work/a/libdysize-dev_${version}_$arch.deb" "$work/dev/$arch"
  dpkg-deb -x "$work/a/libdysize1_${version}_$arch.deb" "$work/lib/$arch"
  check "$arch: the shipped libdysize.so.1 is stripped" bash -c '! grep -q "\.debug_\|\.symtab"' \
    <<<"$(readelf -S "$work/lib/$arch/usr/lib/$multiarch/libdysize.so.$so_version")"
  check "$arch: libdysize1-dbgsym holds its debugging symbols" grep -q '/usr/lib/debug/.build-id/.*\.debug$' \
    <<<"$(dpkg-deb -c "$work/a/libdysize1-dbgsym_${version}_$arch.deb")"
  # (The hook's name is the processor's: mcount, _mcount, __gnu_mcount_nc.)
  hook=$(nm "$work/dev/$arch/usr/lib/$multiarch/libdysize_p.a" 2>/dev/null \
    | awk '$1 == "U" && $2 ~ /^_*(gnu_)?mcount(_nc)?$/ {print $2}')
  check "$arch: the stripped libdysize_p.a still calls the profiler's hook (${hook:-none})" test -n "$hook"
done
if [[ " ${cross[*]} " == *" arm64 "* ]]; then
  check "the arm64 libdysize.so.1 carries the BTI and PAC marking" grep -q 'AArch64 feature: BTI, PAC' \
    <<<"$(readelf -n "$work/lib/arm64/usr/lib/aarch64-linux-gnu/libdysize.so.$so_version")"
fi
exit $fail
