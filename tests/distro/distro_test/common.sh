# What distro_test.sh's steps share (from their environment).
# shellcheck shell=bash
src=$DYSIZE_DISTRO_SOURCE work=$DYSIZE_DISTRO_WORK
source "$src/tests/distro/roots.sh"
read -ra olds <<<"${DYSIZE_DISTRO_RELEASES:-}"
old_tarballs=()
for v in "${olds[@]}"; do old_tarballs+=("$src/build/dist/dysize-$v.tar.gz"); done
tarball() { root_tarball "$1"; }
# enter RELEASE: a root with /build/dysize, /build/src and /build/old.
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

# in_root RELEASE COMMANDS: in the root's /build/dysize, for $limit s.
limit=1800
in_root() {
  timeout -k 30 "$limit" chroot "$work/$1" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 DYSIZE_IN_DISTRO_ROOT=1 \
    DEBIAN_FRONTEND=noninteractive CMAKE_BUILD_PARALLEL_LEVEL="$(nproc)" CTEST_PARALLEL_LEVEL="$(nproc)" \
    bash -euo pipefail -c "cd /build/dysize; $2"
}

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
