# Clean roots of Debian releases (mmdebstrap), kept a week as tarballs in
# build/distro/; minbase is piuparts' base.
#   source roots.sh; root_tarball RELEASE [minbase]   prints the tarball's path
# Returns 1 when mmdebstrap fails, 2 when the archive cannot be reached.
# shellcheck shell=bash
dysize_roots=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build/distro
root_tarball() {
  local release=$1 variant=${2:-} name ending=tar options=() status=0
  mkdir -p "$dysize_roots"
  name=$dysize_roots/$release
  if [ "$variant" = minbase ]; then
    name+=-minbase ending=tar.gz options=(--variant=minbase)
  fi
  if [ ! -s "$name.$ending" ] || [ -n "$(find "$name.$ending" -mtime +6)" ]; then
    LC_ALL=C timeout -k 30 900 mmdebstrap "${options[@]}" "$release" "$name.part.$ending" \
      >"$name.log" 2>&1 || status=$?
    if [ $status -ne 0 ]; then
      rm -f "$name.part.$ending"
      if grep -Eq '^E: (Failed to fetch|apt-get update .*failed)' "$name.log"; then
        grep -m 2 -E '^E: Failed to fetch' "$name.log" >&2
        echo "no clean root of $release: the archive could not be reached" >&2
        return 2
      fi
      tail -n 20 "$name.log" >&2
      echo "no clean root of $release: mmdebstrap failed (status $status)" >&2
      return 1
    fi
    mv "$name.part.$ending" "$name.$ending"
  fi
  echo "$name.$ending"
}
