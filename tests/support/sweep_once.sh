#!/usr/bin/env bash
# One sweep per distinct machine code: the shared library's dysize is swept
# unless the archive's, which the sweep test swept, is self-contained
# (dysize_code.sh --self-contained: no helper or table takes part in its
# answer) and the same instructions, the operands that the linker fills in
# masked; or unless the shared library is linked from an object that is,
# past its debug information, byte for byte the archive's (--object): the
# same code and the same data that it loads (PA-RISC's constants).
#   sweep_once.sh [--object SHARED_LIBRARY_OBJECT] ARCHIVE SHARED_LIBRARY PROGRAM [ARGS...]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
object=""
if [ "${1:-}" = --object ]; then object=$2; shift 2; fi
archive=$1 shared=$2; shift 2
objdump=${OBJDUMP:-objdump}
# same_object: the archive's one object and OBJECT are the same bytes, past
# their debug information (stripped with $STRIP).
same_object() {
  local members dir
  [ -n "$object" ] || return 1
  members=$(${AR:-ar} t "$archive") && [ "$(wc -l <<<"$members")" -eq 1 ] || return 1
  dir=$(mktemp -d)
  ${AR:-ar} p "$archive" "$members" >"$dir/archived.o" &&
    ${STRIP:-strip} --strip-debug -o "$dir/a.o" "$dir/archived.o" && ${STRIP:-strip} --strip-debug -o "$dir/b.o" "$object" &&
    cmp -s "$dir/a.o" "$dir/b.o"
  local status=$?
  rm -rf "$dir"
  return $status
}

code() { OBJDUMP=$objdump "$(dirname "$0")/dysize_code.sh" "$@"; }
problems=$(mktemp); trap 'rm -f "$problems"' EXIT
status=0
a=$(code --self-contained "$archive" 2>"$problems") || status=$?
why=$(cat "$problems")
[ "$status" -ne 1 ] || { echo "FAIL  no dysize in $archive"; exit 1; }
b=$(code "$shared") || { echo "FAIL  no dysize in $shared"; exit 1; }
if [ "$status" -ne 0 ] && same_object; then
  echo "the archive's dysize is not self-contained:"
  sed 's/^/  it /' <<<"$why"
  echo "but the shared library is linked from the archive's object, byte for byte past its debug"
  echo "information, which the sweep test swept: not swept again"
  exit 0
elif [ "$status" -ne 0 ]; then
  echo "the archive's dysize is not self-contained, so the shared library's is swept too:"
  sed 's/^/  it /' <<<"$why"
  rm -f "$problems"; exec "${emulator[@]}" "$@"
fi
# (The operands that the linker fills in are masked in both.)
relocated=$(awk '/^R / {print NR}' <<<"$a" | tr '\n' ' ')
mask() { awk -v r="$relocated" 'BEGIN {n = split(r, x, " "); for (i = 1; i <= n; i++) m[x[i]] = 1}
                                {sub(/^R /, ""); if (NR in m) gsub(/[0-9]+/, "N"); print}'; }
a=$(mask <<<"$a") b=$(mask <<<"$b")
if [ "$a" = "$b" ]; then
  echo "the shared library's dysize is the same $(wc -l <<<"$a") self-contained instructions as the"
  echo "archive's, which the sweep test swept: not swept again"
  exit 0
fi
echo "the shared library's dysize differs from the archive's, and is swept too:"
diff <(echo "$a") <(echo "$b") || true
rm -f "$problems"; exec "${emulator[@]}" "$@"
