#!/usr/bin/env bash
# dysize on clean roots of Debian 11, 12 and 13 at once (distro_test/;
# docs/building.md's "Tested on" says what runs on each).
#   distro_test.sh SOURCE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export DYSIZE_DISTRO_SOURCE DYSIZE_DISTRO_WORK DYSIZE_DISTRO_RELEASES
src=$(cd "$1" && pwd) DYSIZE_DISTRO_SOURCE=$src
releases=(bookworm trixie bullseye)

if [ -n "${DYSIZE_IN_DISTRO_ROOT:-}" ]; then echo "skipped: this is one of the distribution test's own roots"; exit 77; fi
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
work=$(mktemp -d /tmp/dysize-distro.XXXXXX) DYSIZE_DISTRO_WORK=$work
cleanup() {
  local m
  for m in $(awk -v w="$work/" 'index($2, w) == 1 {print $2}' /proc/mounts | sort -r); do
    umount -l "$m" 2>/dev/null || true
  done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

# Where the archive cannot be reached, the test is skipped, and says why.
for r in "${releases[@]}"; do
  status=0
  why=$(root_tarball "$r" 2>&1 >/dev/null) || status=$?
  if [ $status -eq 2 ]; then
    echo "skipped: $(tail -n 1 <<<"$why")"; exit 77
  elif [ $status -ne 0 ]; then
    echo "$why"; echo "FAIL  $r: a clean root"; exit 1
  fi
done

"$src/tests/support/copy_source.sh" "$src" "$work/source/dysize"
if ! (cd "$work/source/dysize" && timeout 600 dpkg-buildpackage -S -us -uc) >"$work/source.log" 2>&1; then
  cat "$work/source.log"; echo "FAIL  dpkg-buildpackage -S"; exit 1
fi
rm -rf "$work/source/dysize"
# The releases of NEWS.md, oldest first, for the upgrade (from git alone).
DYSIZE_DISTRO_RELEASES=""
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  for v in $("$src/scripts/dist" --releases | awk '{print $1}' | tac); do
    (cd "$src" && timeout 300 scripts/dist "$v") >"$work/dist.log" 2>&1 \
      || { cat "$work/dist.log"; echo "FAIL  scripts/dist $v"; exit 1; }
    DYSIZE_DISTRO_RELEASES+=" $v"
  done
fi

fail=0
pids=()
for r in "${releases[@]}"; do
  if [ "$r" = bullseye ]; then kind=oldest; else kind=packages; fi
  "$here/distro_test/$kind.sh" "$r" >"$work/$r.out" 2>&1 &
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
