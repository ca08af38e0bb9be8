#!/usr/bin/env bash
# dysize on clean roots of Debian 11, 12 and 13, made with mmdebstrap
# (cached under build/distro/, made anew after a week), all three at once:
# docs/building.md's "Tested on" says what runs on each. Each step is named
# and time-limited, and a failing step's log is shown.
#   distro_test.sh SOURCE_DIR
set -euo pipefail
src=$(cd "$1" && pwd)
releases=(bookworm trixie bullseye)

if [ "$(id -u)" -ne 0 ]; then echo "skipped: clean roots need root"; exit 77; fi
for tool in mmdebstrap autopkgtest unshare; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/deps test)"; exit 77; }
done

# autopkgtest's unshare backend maps root to a range of subordinate ids.
for f in /etc/subuid /etc/subgid; do
  if ! grep -q '^root:' "$f" 2>/dev/null; then
    echo "root:100000:65536" >>"$f"
    echo "note: added root:100000:65536 to $f, for autopkgtest's unshare backend"
  fi
done

source "$src/tests/distro/roots.sh"
host_release=$(. /etc/os-release 2>/dev/null; echo "${VERSION_CODENAME:-}")
work=$(mktemp -d /tmp/dysize-distro.XXXXXX)
cleanup() {
  local m
  # The mounts of every root, innermost first.
  for m in $(awk -v w="$work/" 'index($2, w) == 1 {print $2}' /proc/mounts | sort -r); do
    umount -l "$m" 2>/dev/null || true
  done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

# tarball RELEASE: a clean root of RELEASE, made once a week.
tarball() { root_tarball "$1"; }
# Each release's root first: where the archive cannot be reached, the test
# is skipped, and says why.
for r in "${releases[@]}"; do
  status=0
  why=$(tarball "$r" 2>&1 >/dev/null) || status=$?
  if [ $status -eq 2 ]; then
    echo "skipped: $(tail -n 1 <<<"$why")"; exit 77
  elif [ $status -ne 0 ]; then
    echo "$why"; echo "FAIL  $r: a clean root"; exit 1
  fi
done

# The source package, made once here as a maintainer makes it; and release
# 1.0.0's tarball, for the upgrade (from a git checkout: scripts/dist).
"$src/tests/support/copy_source.sh" "$src" "$work/source/dysize"
if ! (cd "$work/source/dysize" && timeout 600 dpkg-buildpackage -S -us -uc) >"$work/source.log" 2>&1; then
  cat "$work/source.log"; echo "FAIL  dpkg-buildpackage -S"; exit 1
fi
rm -rf "$work/source/dysize"
# The releases that NEWS.md records (each with its commit), oldest first,
# and their tarballs, for the upgrade (from a git checkout: scripts/dist).
mapfile -t olds < <("$src/scripts/dist" --releases | awk '{print $1}' | tac)
old_tarballs=()
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  for v in "${olds[@]}"; do
    (cd "$src" && timeout 300 scripts/dist "$v") >"$work/dist.log" 2>&1 \
      || { cat "$work/dist.log"; echo "FAIL  scripts/dist $v"; exit 1; }
    old_tarballs+=("$src/build/dist/dysize-$v.tar.gz")
  done
fi

# enter RELEASE: unpacks a root of it with the project in /build/dysize, the
# source package in /build/src and the releases' tarballs in /build/old.
enter() {
  local root=$work/$1 t m
  mkdir -p "$root"
  t=$(tarball "$1") || return 1
  timeout 600 tar -C "$root" -xf "$t" || return 1
  cp /etc/resolv.conf "$root/etc/resolv.conf" || return 1
  for m in proc sys dev dev/pts; do timeout 60 mount --bind "/$m" "$root/$m" || return 1; done
  "$src/tests/support/copy_source.sh" "$src" "$root/build/dysize"
  mkdir -p "$root/build/src" "$root/build/old"
  cp "$work"/source/dysize_* "$root/build/src/"
  [ ${#old_tarballs[@]} -eq 0 ] || cp "${old_tarballs[@]}" "$root/build/old/"
}

# in_root RELEASE COMMANDS: runs the commands in the root, in /build/dysize,
# for at most $limit seconds.
limit=1800
in_root() {
  timeout -k 30 "$limit" chroot "$work/$1" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 DYSIZE_IN_DISTRO_ROOT=1 \
    DEBIAN_FRONTEND=noninteractive CMAKE_BUILD_PARALLEL_LEVEL="$(nproc)" CTEST_PARALLEL_LEVEL="$(nproc)" \
    bash -euo pipefail -c "cd /build/dysize; $2"
}

# step RELEASE NAME COMMANDS: one named step in the root of RELEASE.
step() {
  local log=$work/$1.log start=$SECONDS
  echo "== $1: $2" >>"$log"
  local status=0
  in_root "$1" "$3" >>"$log" 2>&1 || status=$?
  if [ $status -eq 0 ]; then
    echo "ok    $1: $2 ($((SECONDS - start)) s)"
  elif [ $status -eq 124 ] || [ $status -eq 137 ]; then
    tail -n 60 "$log"; echo "FAIL  $1: $2: stopped at its time limit of $limit s"; return 1
  else
    tail -n 60 "$log"; echo "FAIL  $1: $2"; return 1
  fi
}

apt_install='apt-get update -qq && apt-get install -y -qq --no-install-recommends'

packages() {  # packages RELEASE: the packages and the workflows
  local r=$1 start
  # Every set of scripts/deps is in the release's package lists and
  # resolves (apt's resolver) in a German locale, as a user may have it;
  # and the simulation leaves dpkg's architectures as they were (none).
  step "$r" "scripts/deps --simulate, every set, under LC_ALL=de_DE.UTF-8, adding no architecture" \
    "$apt_install locales >/dev/null \
    && echo 'de_DE.UTF-8 UTF-8' >/etc/locale.gen && locale-gen >/dev/null \
    && LC_ALL=de_DE.UTF-8 scripts/deps --simulate \$(scripts/deps --sets | awk '{print \$1}') \
    && added=\$(dpkg --print-foreign-architectures | tr '\\n' ' ') \
    && { [ -z \"\$added\" ] || { echo \"scripts/deps --simulate added the architectures \$added\"; false; }; }"
  step "$r" "dpkg-source -x of the .dsc; apt-get build-dep, for amd64 and i386" "dpkg --add-architecture i386 \
    && $apt_install build-essential crossbuild-essential-i386 lintian >/dev/null \
    && dpkg-source -x /build/src/dysize_*.dsc /build/pkg && cd /build/pkg && apt-get build-dep -y -qq ./ >/dev/null \
    && apt-get build-dep -y -qq -a i386 ./ >/dev/null"
  step "$r" "dpkg-buildpackage -us -uc -b, with the tests" "cd /build/pkg && dpkg-buildpackage -us -uc -b"
  step "$r" "dpkg-buildpackage -us -uc -b --host-arch=i386, with the tests" \
    "cd /build/pkg && dpkg-buildpackage -us -uc -b --host-arch=i386"
  step "$r" "lintian --pedantic -I, amd64 and i386: no tag" \
    "tests/packages/lintian_clean.sh /build/dysize_*_amd64.changes /build/dysize_*_i386.changes"
  # autopkgtest, from this machine, in a clean testbed of the release.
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
      echo "FAIL  $r: autopkgtest$( { [ $status -eq 124 ] || [ $status -eq 137 ]; } && echo ": stopped at its time limit of 900 s")"; return 1
    fi
  fi
  if [ ${#old_tarballs[@]} -gt 0 ]; then
    step "$r" "upgrade through the packages of ${olds[*]} to these, with apt" \
      "tests/packages/upgrade_test.sh /build $(printf '/build/old/dysize-%s.tar.gz ' "${olds[@]}")>/build/upgrade.out 2>&1" \
      || { cat "$work/$r/build/upgrade.out"; return 1; }
    sed "s/^/      $r: /" "$work/$r/build/upgrade.out"
  else
    echo "skip  $r: the upgrade from the releases: their tarballs are made from a git checkout, and this is none"
  fi
  # The release's own compilers and CMake, on every tier of the x86-64
  # builds; on the release that this machine runs, its own run has done it.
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
}

oldest() {  # oldest RELEASE: CMake 3.18, gcc 10
  local r=$1
  step "$r" "apt-get install cmake g++ libgtest-dev libgmock-dev" "$apt_install cmake make g++ git pkgconf \
    libgtest-dev libgmock-dev file python3 >/dev/null; cmake --version | sed -n 1p; g++ --version | sed -n 1p"
  step "$r" "configure, build and test, -DDYSIZE_WERROR=ON" "cmake -S . -B /build/b -DDYSIZE_WERROR=ON \
    >/dev/null && cmake --build /build/b >/dev/null && cd /build/b && ctest -E '^(header\\.cxx20\\.|profiled\\.gprof_lto$|docs\\.linking_case$)'"
  step "$r" "cmake --install, to /usr/local, and ldconfig, as the README says" \
    "cmake --install /build/b >/dev/null && ldconfig"
  step "$r" "the README's cc app.c -ldysize runs" "cc -o /build/app tests/support/consumer/days.c -ldysize \
    && [ \"\$(/build/app)\" = \"\$(printf '1900 365\\n2000 366\\n2024 366\\n-400 366')\" ]"
  step "$r" "a find_package(dysize) project prints the days" "cmake -S tests/support/consumer -B /build/c \
    >/dev/null && cmake --build /build/c >/dev/null && for p in c_dysize c_dysize_static cxx_dysize_p; do \
    [ \"\$(/build/c/\$p)\" = \"\$(printf '1900 365\\n2000 366\\n2024 366\\n-400 366')\" ]; done"
  step "$r" "a FetchContent project, and add_subdirectory" "tests/integration/subproject.embedded.sh . cc c++"
}

fail=0
pids=()
for r in "${releases[@]}"; do
  (
    enter "$r" >"$work/$r.enter.log" 2>&1 || { cat "$work/$r.enter.log"; echo "FAIL  $r: a clean root"; exit 1; }
    if [ "$r" = bullseye ]; then oldest "$r"; else packages "$r"; fi
  ) >"$work/$r.out" 2>&1 &
  pids+=($!)
done
for i in "${!releases[@]}"; do
  status=0
  wait "${pids[$i]}" || status=$?
  cat "$work/${releases[$i]}.out"
  if [ $status -ne 0 ]; then
    fail=1
    # A command outside the steps (set -e) ends a release without a word.
    grep -q '^FAIL ' "$work/${releases[$i]}.out" || echo "FAIL  ${releases[$i]}: stopped with status $status after its last line above"
  fi
done
exit $fail
