# Shared by the scripts: where the project is, and how its builds are made.
# shellcheck shell=bash
export LC_ALL=C  # tools' output is read in the C locale
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$jobs}

builds=$(grep -v '^#' "$root/scripts/builds.txt")
# build_names [loop|debian]: the builds' names (loop: of the quick loop;
# debian: with a Debian architecture, the Linux builds of an ELF library).
build_names() {
  awk -v only="${1:-}" 'NF && (only == "" || (only == "loop" && $2 == "loop") || (only == "debian" && $3 != "-")) {print $1}' <<<"$builds"
}
in_loop() { awk -v b="$1" '$1 == b && $2 == "loop" {found = 1} END {exit !found}' <<<"$builds"; }
has_debian_arch() { awk -v b="$1" '$1 == b && $3 != "-" {found = 1} END {exit !found}' <<<"$builds"; }
debian_archs() { awk '$3 != "-" && !seen[$3]++ {print $3}' <<<"$builds"; }
# buildable NAME: this release has a compiler for build NAME; if not, says so.
buildable() {
  local arch
  arch=$(awk -v b="$1" '$1 == b {print $3}' <<<"$builds")
  if [ "$arch" != - ] && grep -qx -- "$arch" <<<"$("$root/scripts/deps" --unbuildable)"; then
    echo "$(. /etc/os-release 2>/dev/null; echo "${PRETTY_NAME:-this system}") has no cross compiler for $arch"
    return 1
  fi
}
tiers() {
  awk -v b="$1" '$1 == b {$1 = $2 = $3 = ""; sub(/^ +/, ""); gsub(/ +/, "|"); print "^(" $0 ")$"; found = 1}
                 END {exit !found}' <<<"$builds"
}
workflow() {
  local labels
  labels=$(tiers "$1") || { echo "scripts: no build named $1" >&2; return 2; }
  configure "$1" && (cd "$root" && cmake --build "build/$1") && run_tiers "$1" "$labels"
}
# swept_code NAME: the fingerprint of the dysize that build/NAME's sweep of
# the archive runs (tests/support/swept_code.sh), which another build's
# equal fingerprint may share; status 1 where there is none, saying why on
# standard error (the build has no such sweep, or its dysize is not one that
# a sweep of other builds' can stand in for).
swept_code() {
  local program archive objdump why
  { read -r program && read -r archive; } <"$root/build/$1/tests/archive_sweep.txt" 2>/dev/null || return 1
  objdump=$(sed -n 's/^CMAKE_OBJDUMP:FILEPATH=//p' "$root/build/$1/CMakeCache.txt")
  why=$(OBJDUMP=${objdump:-objdump} "$root/tests/support/swept_code.sh" "$archive" "$program" 2>&1 >&3) \
    || { echo "note: build $1 sweeps every int itself, shared with no other build: $why" >&2; return 1; }
} 3>&1
# run_tiers NAME REGEX: the tests of build/NAME of those tiers (none fails);
# if those tiers hold no test there, says which build, tiers and why. Where
# DYSIZE_SWEPT names a file (scripts/test's whole run), each build whose
# sweep of every int passed is written there with its swept_code, and a
# build whose code is one of theirs leaves its archive's sweep out: the same
# instructions give the same answer for every int.
run_tiers() {
  local found set_up code="" twin="" others=()
  found=$(ctest --test-dir "$root/build/$1" -N -L "$2" | sed -n 's/^Total Tests: //p')
  if [ "${found:-0}" -eq 0 ]; then
    set_up=$(ctest --test-dir "$root/build/$1" --print-labels | sed -n 's/^  //p' | paste -sd' ' -)
    echo "scripts/test: build $1 set up no test of its tiers ${2//[()^$]/} (scripts/builds.txt):" \
      "it has the tiers ${set_up:-(none)}: its configure step sets up the row's tiers that the" \
      "build can (tests/support/tiers.cmake), and none without GoogleTest" >&2
    return 1
  fi
  if [ -n "${DYSIZE_SWEPT:-}" ] && [[ $2 == *unit* ]] && code=$(swept_code "$1"); then
    twin=$(awk -v c="$code" '$2 == c {print $1; exit}' "$DYSIZE_SWEPT" 2>/dev/null || true)
  fi
  if [ -n "$twin" ]; then
    echo "note: build $1's sweep of every int is left out: its dysize is the same instructions as" \
      "build $twin's, which swept them in this run"
    others=(-LE '^archive_sweep$')
  fi
  ctest --test-dir "$root/build/$1" --output-on-failure --no-tests=error -L "$2" "${others[@]}" || return
  if [ -n "$code" ] && [ -z "$twin" ]; then echo "$1 $code" >>"$DYSIZE_SWEPT"; fi
}
# configure NAME [CMAKE_ARGS...], build NAME [TARGET]: quietly, their
# output shown when they fail.
configure() { local p=$1; shift; quietly "configuring build/$p" in_root cmake --preset "$p" "$@"; }
in_root() { (cd "$root" && "$@"); }
build() { quietly "building build/$1" cmake --build "$root/build/$1" ${2:+--target "$2"}; }
quietly() {  # quietly WHAT COMMAND...
  local what=$1 log status=0; shift
  log=$(mktemp)
  "$@" >"$log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || { cat "$log"; echo "FAIL  $what (exit status $status)" >&2; }
  rm -f "$log"
  return "$status"
}
# shared_library SOURCE PRESET DIR: builds the shared library alone in DIR,
# and prints the file that libdysize.so names.
shared_library() {
  { quietly "configuring $3" cmake -S "$1" --preset "$2" -B "$3" -DBUILD_TESTING=OFF -DDYSIZE_BUILD_BENCH=OFF &&
    quietly "building $3" cmake --build "$3" --target dysize; } >&2 && readlink -e "$3/calendar/libdysize.so"
}
# configured NAME: build/NAME was configured to the end.
configured() { [ -f "$root/build/$1/build.ninja" ] || [ -f "$root/build/$1/Makefile" ]; }
# data_model DIR: the data model of build DIR (ILP32, LP64, ...), as its
# configure step found it.
data_model() { sed -n 's/^DYSIZE_DATA_MODEL:INTERNAL=//p' "$1/CMakeCache.txt"; }
