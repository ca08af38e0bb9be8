#!/usr/bin/env bash
# docs/linking.md's smallest case, run as written in an empty directory:
# each program that it links prints what its comment says, and of the
# case's two libraries needs the one that the comment names.
#   docs.linking_case.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
make_work
doc=$1/docs/linking.md
script="" checks=0
while IFS= read -r line; do
  script+=$line$'\n'
  if [[ $line =~ -o\ app\ +#\ prints\ (-?[0-9]+),\ NEEDED\ ([^ ]+) ]]; then
    script+="expect ${BASH_REMATCH[1]} ${BASH_REMATCH[2]} $(printf %q "$line")"$'\n'
    checks=$((checks + 1))
  fi
done < <(doc_block "$doc" "The smallest case:")
[ "$checks" -ge 2 ] ||
  { echo "FAIL  $doc: no block with two programs '-o app  # prints N, NEEDED LIB' after 'The smallest case:'"; exit 1; }

# expect PRINTS LIB LINE: the program that LINE linked prints PRINTS, and
# needs LIB of libv.so and libother.so.
expect() {
  local out needed
  out=$(LD_LIBRARY_PATH=. timeout 10 ./app 2>&1) || true
  needed=$(timeout 10 readelf -d app | sed -n 's/.*(NEEDED).*\[\(lib\(v\|other\)\.so\)\]$/\1/p' | tr '\n' ' ')
  check "'$3': prints $1 (printed '$out'), needs $2 (needed '${needed% }')" \
    test "$out" = "$1" -a "${needed% }" = "$2"
}
export -f expect check
cd "$work"
timeout 120 bash -euo pipefail -c "fail=0
$script"'exit $fail'
