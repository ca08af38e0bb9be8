#!/usr/bin/env bash
# The Debian packages, end to end: built for amd64, i386 and the foreign
# architectures that the release's archive has, lintian-clean, rebuilt into
# the same bytes (by hand and by reprotest), installed, used and purged
# with apt, and checked by piuparts; docs/packaging.md says what each step
# checks. It leaves the machine as it found it: with libdysize packages
# installed already it reports itself skipped, unless
# DYSIZE_REPLACE_PACKAGES=1 lets it replace (and purge) them.
#   debian_test.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
src=$(cd "$1" && pwd)
source "$src/scripts/apt.sh"
archs=(amd64 i386)   # built, tested, installed and used here
# The packages' version, from the top of debian/changelog.
version=$(sed -n '1s/^dysize (\([^)]*\)).*/\1/p' "$src/debian/changelog")
# The shared library's version, from the project's.
so_version=$(project_version "$src")
# Built and checked, where the release's archive has the architecture
# (scripts/deps adds it): the builds' other Debian architectures. A cross
# build of the packages needs the target's C library package, which Debian
# 12 has not for riscv64 nor 13 for mips64el (they have the cross
# compilers alone).
cross=()
for arch in $(bash -c 'source "$1/scripts/lib.sh" && debian_archs' - "$src"); do
  if [[ " ${archs[*]} " == *" $arch "* ]]; then
    continue
  elif grep -qx "$arch" <<<"$(dpkg --print-foreign-architectures)"; then
    cross+=("$arch")
  else
    echo "left out: the packages for $arch: this release's archive has no $arch architecture"
  fi
done

if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null; then
  echo "skipped: installing the packages needs root and apt"
  exit 77
fi

# The libdysize packages on the machine, in any state but not-installed
# (dpkg-query fails when it knows none).
ours() { { dpkg-query -W -f='${Package}:${Architecture} ${Status}\n' 'libdysize*' 2>/dev/null || true; } \
  | awk '$NF != "not-installed" {print $1}'; }
before=$(ours)
if [ -n "$before" ] && [ "${DYSIZE_REPLACE_PACKAGES:-}" != 1 ]; then
  echo "skipped: libdysize packages are installed already ($(echo $before)), and this test would"
  echo "         replace and purge them; DYSIZE_REPLACE_PACKAGES=1 lets it"
  exit 77
fi

echo "== apt's lock, held by another process"
"$src/tests/packages/apt_lock_test.sh" "$src" || fail=1

work=$(mktemp -d /tmp/dysize-packages.XXXXXX)
source "$src/tests/distro/roots.sh"

# Purges every libdysize package that is on the machine, whatever state an
# install left it in.
purge() {
  local left
  left=$(ours)
  [ -z "$left" ] || DEBIAN_FRONTEND=noninteractive apt_get purge -y -qq $left >/dev/null
}
cleanup() {
  purge || true
  rm -rf "$work"
}
trap cleanup EXIT

# package DIR ARCH [nocheck|lto]: builds the binary packages of DIR, with
# their tests or without them (the nocheck option and build profile), or
# with their tests and link-time optimization, as distributions build by
# default (dpkg-buildflags' optimize=+lto). dpkg-buildpackage builds and
# tests with as many jobs as there are cores by default (-j auto); a bare
# -J, though its help calls it -j's alias, made Debian 12's dpkg run make
# and ctest with -j1.
package() {
  local log=$1.$2.log how=${3:-} options=() maint=""
  [ "$how" = nocheck ] && options=(-Pnocheck)
  [ "$how" = lto ] && maint=optimize=+lto
  if ! (cd "$1" && DEB_BUILD_OPTIONS=${how/lto/} DEB_BUILD_MAINT_OPTIONS=$maint \
        dpkg-buildpackage -us -uc -b --host-arch="$2" "${options[@]}") >"$log" 2>&1; then
    tail -40 "$log"; echo "FAIL  dpkg-buildpackage -b --host-arch=$2${how:+, $how} in $1"; exit 1
  fi
  if [ "$how" = lto ] && ! grep -q -- '-flto=auto' "$log"; then
    echo "FAIL  dpkg-buildpackage -b --host-arch=$2, lto: nothing was compiled with -flto"; exit 1
  fi
  echo "ok    dpkg-buildpackage -b --host-arch=$2${how:+, $how}"
}

"$src/tests/support/copy_source.sh" "$src" "$work/a/dysize"
"$src/tests/support/copy_source.sh" "$src" "$work/b/another/place/dysize-$version"
for arch in "${archs[@]}"; do
  package "$work/a/dysize" "$arch"
  package "$work/b/another/place/dysize-$version" "$arch" nocheck
done
for arch in "${cross[@]}"; do
  package "$work/a/dysize" "$arch"
  package "$work/b/another/place/dysize-$version" "$arch" nocheck
done
# Once more with link-time optimization; these packages are only built.
"$src/tests/support/copy_source.sh" "$src" "$work/lto/dysize"
package "$work/lto/dysize" amd64 lto

echo "== source package"
"$src/tests/support/copy_source.sh" "$src" "$work/s/dysize"
if ! (cd "$work/s/dysize" && timeout 600 dpkg-buildpackage -S -us -uc) >"$work/s.log" 2>&1; then
  tail -40 "$work/s.log"; echo "FAIL  dpkg-buildpackage -S -us -uc"; exit 1
fi
echo "ok    dpkg-buildpackage -S -us -uc: $(cd "$work/s" && echo dysize_*.dsc dysize_*.tar.*)"

echo "== lintian"
all_changes=("$work"/s/dysize_*_source.changes)
for arch in "${archs[@]}" "${cross[@]}"; do all_changes+=("$work"/a/dysize_*_"$arch".changes); done
"$src/tests/packages/lintian_clean.sh" "${all_changes[@]}" || fail=1

echo "== reproducibility"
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
# Every variation that reprotest has, but those that this machine cannot
# make, each named with the reason.
variations=+all
if ! command -v disorderfs >/dev/null || [ ! -e /dev/fuse ]; then
  variations+=,-fileordering; echo "note: not varied: fileordering (needs disorderfs and /dev/fuse)"
fi
if ! timeout 60 unshare -r --uts true 2>/dev/null; then
  variations+=,-domain_host; echo "note: not varied: domain_host (needs a user and UTS namespace: unshare -r --uts)"
fi
# reprotest 0.7.23 runs the build as another user with "sudo -h localhost",
# which sudo 1.9 refuses outside of -l; and with that call mended, the other
# user cannot open /dev/fuse for disorderfs. The user is not varied.
variations+=,-user_group
echo "note: not varied: user_group (reprotest's sudo call fails; as another user, disorderfs cannot open /dev/fuse)"
# The control build has half the cores, the varied one more of them.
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

echo "== contents"
debs=()
for arch in "${archs[@]}"; do
  for p in libdysize1 libdysize-dev; do debs+=("$work/a/${p}_${version}_$arch.deb"); done
done
files() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ {sub(/^\./, "", $6); print $6}'; }
for deb in "${debs[@]}"; do
  echo "$(basename "$deb"):"; files "$deb" | sed 's/^/  /'
done
# Every file the packages ship, which is every file that `cmake --install`
# puts under /usr (dh_missing fails the build otherwise), is no other
# package's yet.
owned=$(for deb in "${debs[@]}"; do files "$deb"; done | sort -u | while read -r f; do
  dpkg -S "$f" 2>/dev/null | grep -v '^libdysize' || true; done)
[ -z "$owned" ] || echo "$owned"
check "no file of the packages belongs to another package" test -z "$owned"
# (and the lintian override that says why the library needs no other one)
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

echo "== installed"
DEBIAN_FRONTEND=noninteractive apt_get install -y -qq --no-install-recommends "${debs[@]}" >"$work/apt.log" 2>&1 \
  || { cat "$work/apt.log"; echo "FAIL  apt-get install of the four packages"; exit 1; }
echo "ok    apt-get install: libdysize1 and libdysize-dev for ${archs[*]}, side by side"
for arch in "${archs[@]}"; do
  "$src/debian/tests/installed" "$arch" || fail=1
done

echo "== purged"
purge
left=$(for deb in "${debs[@]}"; do files "$deb"; done | sort -u | while read -r f; do
  if [ -e "$f" ] || [ -L "$f" ]; then echo "$f"; fi; done)
[ -z "$left" ] || echo "$left"
check "apt-get purge leaves none of the packages' files" test -z "$left"

echo "== piuparts"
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
