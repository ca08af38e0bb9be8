# Shared by the scripts: where the project is, and how its builds are made.
# shellcheck shell=bash
export LC_ALL=C  # tools' output is read in the C locale
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$jobs}

# The builds' records (scripts/builds.txt), flat: BUILD, FIELD, VALUE a line.
records=$(awk -f "$root/scripts/records.awk" "$root/scripts/builds.txt")
# field NAME FIELD: build NAME's FIELD, a line of it a line (none: nothing).
field() { awk -F'\t' -v b="$1" -v f="$2" '$1 == b && $2 == f {print $3}' <<<"$records"; }
# build_names [loop|debian]: the builds' names (loop: of the quick loop;
# debian: with a Debian architecture, the Linux builds of an ELF library).
build_names() {
  awk -F'\t' -v only="${1:-}" '$2 == "Build" {order[++n] = $1}
    $2 == "Loop" && $3 == "yes" {loop[$1] = 1} $2 == "Debian" {debian[$1] = 1}
    END {for (i = 1; i <= n; i++) if (only == "" || (only == "loop" && loop[order[i]]) ||
                                      (only == "debian" && debian[order[i]])) print order[i]}' <<<"$records"
}
in_loop() { [ "$(field "$1" Loop)" = yes ]; }
has_debian_arch() { [ -n "$(field "$1" Debian)" ]; }
debian_archs() { awk -F'\t' '$2 == "Debian" && !seen[$3]++ {print $3}' <<<"$records"; }
# debian_release: the Debian release whose packages the records name for
# this system: 13 from Debian 13 on, else 12.
debian_release() {
  local release
  release=$(. /etc/os-release 2>/dev/null; echo "${VERSION_ID:-0}")
  if [ "$release" -ge 13 ] 2>/dev/null; then echo 13; else echo 12; fi
}
# packages NAME [RELEASE]: what build NAME's record installs on RELEASE
# (this system's), a line; "-" where that release has none for it.
packages() {
  local release=${2:-$(debian_release)} own
  own=$(field "$1" "Packages-$release")
  [ -n "$own" ] || own=$(field "$1" Packages)
  [ -z "$own" ] || tr ' ' '\n' <<<"$own"
}
# packaged_by NAME [RELEASE]: the build whose record names the packages that
# bring build NAME's tools on RELEASE: NAME where its record names them,
# else the first that does of the other records of its toolchain file or of
# its Debian architecture, or (a build of no Debian architecture) of the
# base that its toolchain file includes (cmake/base/clang-lld.cmake's
# builds: clang, lld and LLVM's tools, whatever the target); status 1 where
# none does.
toolchain_base() { [ -z "$1" ] || sed -n 's|^include(${CMAKE_CURRENT_LIST_DIR}/\(base/[^)]*\))$|\1|p' "$root/$1"; }
packaged_by() {
  local toolchain arch base b
  toolchain=$(field "$1" Toolchain) arch=$(field "$1" Debian)
  if [ -n "$(packages "$1" "${2:-}")" ]; then echo "$1"; return; fi
  base=""
  [ -n "$arch" ] || base=$(toolchain_base "$toolchain")
  for b in $(build_names); do
    [ "$b" != "$1" ] || continue
    if { [ -n "$toolchain" ] && [ "$(field "$b" Toolchain)" = "$toolchain" ]; } ||
       { [ -n "$arch" ] && [ "$(field "$b" Debian)" = "$arch" ]; } ||
       { [ -n "$base" ] && [ -z "$(field "$b" Debian)" ] && [ "$(toolchain_base "$(field "$b" Toolchain)")" = "$base" ]; } ||
       { [ -z "$toolchain$arch" ] && [ -z "$(field "$b" Toolchain)$(field "$b" Debian)" ]; }; then
      if [ -n "$(packages "$b" "${2:-}")" ]; then echo "$b"; return; fi
    fi
  done
  return 1
}
# record_cores TOOLCHAIN: the cores (DYSIZE_CORE) of the records of
# toolchain file TOOLCHAIN (its path in the tree), each once, a line each
# with the board that its first record names (none: the family's one board).
record_cores() {
  local b c
  for b in $(build_names); do
    [ "$(field "$b" Toolchain)" = "$1" ] || continue
    c=$(field "$b" Cache | sed -n 's/^DYSIZE_CORE=//p')
    [ -z "$c" ] || echo "$c $(field "$b" Board)"
  done | awk '!seen[$1]++'
}
# buildable NAME: this release has a compiler for build NAME; if not, says so.
buildable() {
  if [ "$(packages "$1")" = - ]; then
    echo "$(. /etc/os-release 2>/dev/null; echo "${PRETTY_NAME:-this system}") has no compiler for" \
      "build $1 (scripts/builds.txt: Packages-$(debian_release): -)"
    return 1
  fi
}
# tiers NAME: build NAME's tiers, as a ctest label regex; status 1 if there
# is no such build.
tiers() {
  local t
  t=$(field "$1" Tiers)
  [ -n "$t" ] || return 1
  echo "^(${t// /|})\$"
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
  { read -r program && read -r archive; } 2>/dev/null <"$root/build/$1/tests/archive_sweep.txt" || return 1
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
  if [ -n "$code" ] && [ -z "$twin" ]; then
    echo "$1 $code" >>"$DYSIZE_SWEPT"
    swept_bytes "$1" >>"$(dirname "$DYSIZE_SWEPT")/swept-bytes.txt" || true
  fi
}
# swept_bytes NAME: the key of build/NAME's archive's code, as
# tests/binary/libraries.bytes_sweep.sh keys the code that it takes out of a
# library, and the build: that code, self-contained (swept_code), was swept
# in the build's program, so the same bytes need no sweep of their own.
swept_bytes() {
  local program archive out
  { read -r program && read -r archive; } 2>/dev/null <"$root/build/$1/tests/archive_sweep.txt" || return 1
  out=$("$root/tests/support/dysize_bytes.sh" "$archive" 2>/dev/null) || return 1
  [ -z "$(sed -n 's/^reloc //p' <<<"$out")" ] || return 1
  printf '%s\n' "$(sed -n 's/^arch //p' <<<"$out")" "$(sed -n 's/^entry //p' <<<"$out")" \
    "$(sed -n 's/^bytes //p' <<<"$out")" "" | sha256sum | awk -v b="$1" '{print substr($1, 1, 16), b}'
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
