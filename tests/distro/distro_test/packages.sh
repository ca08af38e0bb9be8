#!/usr/bin/env bash
# A release of today: its packages built, checked, tested by autopkgtest and
# upgraded through; its compilers and CMake on the x86-64 builds.
#   packages.sh RELEASE   (a step of distro_test.sh, with its environment)
set -euo pipefail
source "$(dirname "$0")/common.sh"
enter "$1" >"$work/$1.enter.log" 2>&1 || { cat "$work/$1.enter.log"; echo "FAIL  $1: a clean root"; exit 1; }
r=$1 start=0
host_release=$(. /etc/os-release 2>/dev/null; echo "${VERSION_CODENAME:-}")
# Every set of scripts/deps resolves, in a German locale, adding no architecture.
step "$r" "scripts/deps --simulate, every set, under LC_ALL=de_DE.UTF-8, adding no architecture" \
  "$apt_install locales >/dev/null \
  && echo 'de_DE.UTF-8 UTF-8' >/etc/locale.gen && locale-gen >/dev/null \
  && LC_ALL=de_DE.UTF-8 scripts/deps --simulate \$(scripts/deps --sets | awk '{print \$1}') \
  && added=\$(dpkg --print-foreign-architectures | tr '\\n' ' ') \
  && { [ -z \"\$added\" ] || { echo \"scripts/deps --simulate added the architectures \$added\"; false; }; }"
# (On this machine's release, the packages' test built the i386 packages
# with their tests, and ran lintian on them: the root builds amd64's,
# which the steps below install.)
if [ "$r" = "$host_release" ]; then
  step "$r" "dpkg-source -x of the .dsc; apt-get build-dep" "$apt_install build-essential >/dev/null \
    && dpkg-source -x /build/src/dysize_*.dsc /build/pkg && cd /build/pkg && apt-get build-dep -y -qq ./ >/dev/null"
else
  step "$r" "dpkg-source -x of the .dsc; apt-get build-dep, for amd64 and i386" "dpkg --add-architecture i386 \
    && $apt_install build-essential crossbuild-essential-i386 lintian >/dev/null \
    && dpkg-source -x /build/src/dysize_*.dsc /build/pkg && cd /build/pkg && apt-get build-dep -y -qq ./ >/dev/null \
    && apt-get build-dep -y -qq -a i386 ./ >/dev/null"
fi
step "$r" "dpkg-buildpackage -us -uc -b, with the tests" "cd /build/pkg && dpkg-buildpackage -us -uc -b"
if [ "$r" = "$host_release" ]; then
  echo "skip  $r: the i386 packages and lintian: this machine runs $r, and the packages' test built and checked them"
else
  step "$r" "dpkg-buildpackage -us -uc -b --host-arch=i386, with the tests" \
    "cd /build/pkg && dpkg-buildpackage -us -uc -b --host-arch=i386"
  step "$r" "lintian --pedantic -I, amd64 and i386: no tag" \
    "tests/packages/lintian_clean.sh /build/dysize_*_amd64.changes /build/dysize_*_i386.changes"
fi
start=$SECONDS status=0
if ! timeout -k 10 60 unshare --mount --propagation private true 2>/dev/null; then
  echo "skip  $r: autopkgtest: this machine cannot make a private mount namespace, which its unshare"
  echo "      backend needs (in a chroot, / is no mount point); the package test runs its tests"
else
  timeout -k 30 900 autopkgtest --no-built-binaries "$work/$r"/build/libdysize1_*_amd64.deb \
    "$work/$r"/build/libdysize-dev_*_amd64.deb "$work/$r/build/pkg" \
    --setup-commands='apt-get update -qq' -- unshare -t "$(tarball "$r")" >"$work/$r.autopkgtest.log" 2>&1 \
    || status=$?
  if [ $status -eq 0 ]; then
    echo "ok    $r: autopkgtest, unshare testbed: $(grep -m1 -E '^installed +PASS' "$work/$r.autopkgtest.log" \
      | tr -s ' ') ($((SECONDS - start)) s)"
  else
    tail -n 60 "$work/$r.autopkgtest.log"
    echo "FAIL  $r: autopkgtest$( { [ $status -eq 124 ] || [ $status -eq 137 ]; } && echo ": stopped at its time limit of 900 s")"; exit 1
  fi
fi
if [ ${#old_tarballs[@]} -gt 0 ]; then
  step "$r" "upgrade through the packages of ${olds[*]} to these, with apt" \
    "tests/packages/upgrade_test.sh /build $(printf '/build/old/dysize-%s.tar.gz ' "${olds[@]}")>/build/upgrade.out 2>&1" \
    || { cat "$work/$r/build/upgrade.out"; exit 1; }
  sed "s/^/      $r: /" "$work/$r/build/upgrade.out"
else
  echo "skip  $r: the upgrade from the releases: their tarballs are made from a git checkout, and this is none"
fi
# The release's own compilers and CMake (this machine's ran them already).
if [ "$r" = "$host_release" ]; then
  echo "skip  $r: the x86_64 and x86_64-clang builds: this machine runs $r, and scripts/test ran them"
else
  step "$r" "scripts/deps native" "scripts/deps native"
  for preset in x86_64 x86_64-clang; do
    step "$r" "scripts/lib.sh's workflow $preset" "source scripts/lib.sh && workflow $preset"
  done
  in_root "$r" "gcc --version | sed -n 1p; clang --version | sed -n 1p; cmake --version | sed -n 1p" \
    | sed "s/^/      $r: /"
fi
