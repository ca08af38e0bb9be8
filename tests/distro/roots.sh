# Clean roots of Debian releases, made with mmdebstrap and kept as tarballs
# in the project's build/distro/, made anew after a week; shared by the
# distribution test and the package test.
#   source roots.sh; root_tarball RELEASE [minbase]   prints the tarball's path
# The default variant is mmdebstrap's own; minbase (essential packages and
# apt alone, gzipped, as piuparts takes it) is the base that piuparts
# checks against.
# shellcheck shell=bash
dysize_roots=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build/distro
root_tarball() {
  local release=$1 variant=${2:-} name ending=tar options=()
  mkdir -p "$dysize_roots"
  name=$dysize_roots/$release
  if [ "$variant" = minbase ]; then
    name+=-minbase ending=tar.gz options=(--variant=minbase)
  fi
  if [ ! -s "$name.$ending" ] || [ -n "$(find "$name.$ending" -mtime +6)" ]; then
    # (mmdebstrap takes the format from the name's ending.)
    timeout -k 30 900 mmdebstrap --quiet "${options[@]}" "$release" "$name.part.$ending" >&2 || return 1
    mv "$name.part.$ending" "$name.$ending"
  fi
  echo "$name.$ending"
}
