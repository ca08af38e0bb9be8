# What the test scripts share, sourced after `set -euo pipefail`.
# shellcheck shell=bash
export LC_ALL=C  # tools' output is read in the C locale

# What the consumer programs print: the days of 1900, 2000, 2024 and -400.
days=$'1900 365\n2000 366\n2024 366\n-400 366'

# The target's programs' runner ($DYSIZE_EMULATOR), empty natively.
# shellcheck disable=SC2206
emulator=(${DYSIZE_EMULATOR:-})

# project_version SOURCE_DIR: the version in the project's project() call.
project_version() { sed -n 's/^ *VERSION \([0-9][0-9.]*\)$/\1/p' "$1/CMakeLists.txt" | sed -n 1p; }

# make_work [NAME]: a temporary $work, removed at exit.
make_work() {
  work=$(mktemp -d ${1:+"/tmp/$1.XXXXXX"})
  trap 'rm -rf "$work"' EXIT
}

# check NAME COMMAND...: reports the outcome; a failure sets fail.
fail=0
check() {
  local name=$1; shift
  if "$@"; then echo "ok    $name"; else echo "FAIL  $name"; fail=1; fi
}

# installed_files PLATFORM COMPONENT LIBDIR CONFIG VERSION [VARIANT]: the
# files of tests/support/installed.txt, sorted (PLATFORM winarm64: Windows
# on Arm64's zip).
installed_files() {
  local d=""
  [ "$4" = Debug ] && d=d
  # (winarm64: Windows' files but the profiled library's, which it has not.)
  awk -v platform="$1" -v component="$2" -v msvc="${DYSIZE_MSVC_LIB:-1}" '!/^#/ && NF == 3 \
      && ($2 == platform || $2 == "all" || ($2 == "both" && (platform == "elf" || platform == "windows")) \
          || ($2 == "hosted" && platform != "firmware") || ($2 == "windows" && platform == "winarm64") \
          || ($2 == "msvc" && (platform == "windows" || platform == "winarm64") && msvc != "0")) \
      && (component == "all" || $1 == component) {print $3}' \
    "$(dirname "${BASH_SOURCE[0]}")/installed.txt" \
    | sed -e "s|{lib}|$3|g" -e "s|{d}|$d|g" -e "s|{config}|${4,,}|g" -e "s|{version}|$5|g" \
        -e "s|{variant}|${6:-}|g" | sort
}

# doc_block DOC TEXT: the fenced block after DOC's first line holding TEXT.
doc_block() {
  awk -v text="$2" 'state == 0 && index($0, text) {state = 1; next}
                    state == 1 && /^```/ {state = 2; next}
                    state == 2 && /^```/ {exit}
                    state == 2 {print}' "$1"
}
# The checksums of the files that each release published, as sha256sum
# writes them: what the releases' tests remake.
published=$(cd "$(dirname "${BASH_SOURCE[0]}")/../release" && pwd)/published.sha256

# remakes PATTERN SCRIPT: SCRIPT VERSION in $work/one, for each release
# whose published files' names match PATTERN (a sed pattern, the version
# its one group), makes them with their published checksums.
remakes() {
  local pattern=$1 script=$2 files v want made f
  if [ "$(git -C "$work/one" rev-parse --is-shallow-repository)" = true ]; then
    echo "skip  $script of the releases: this clone is shallow, and their commits may lie beyond it"; return
  fi
  # "VERSION SHA-256  FILE", a line a published file of the pattern
  files=$(sed -n "s/^\([0-9a-f]\{64\}\)  \($pattern\)\$/\3 \1  \2/p" "$published")
  for v in $(cut -d' ' -f1 <<<"$files" | uniq); do
    want=$(awk -v v="$v" '$1 == v {print $2 "  " $3}' <<<"$files")
    if ! (cd "$work/one" && timeout 1200 "$script" "$v" >"$work/remake-$v.log" 2>&1); then
      cat "$work/remake-$v.log"; echo "FAIL  $script $v"; fail=1; continue
    fi
    made=$(while read -r _ f; do cat "$work/one/build/dist/$f.sha256" 2>/dev/null || echo "no $f"; done <<<"$want")
    if [ "$made" = "$want" ]; then
      echo "ok    $script $v remakes $(awk '{print $2}' <<<"$want" | tr '\n' ' ')with the published SHA-256"
    else
      echo "FAIL  $script $v: published, then made:"; echo "$want"; echo "$made"; fail=1
    fi
  done
}

# in_two_clones SOURCE LIMIT COMMAND...: COMMAND at SOURCE's HEAD in two
# clones, $work/one and $work/a/second/clone, the second in another
# directory, umask and time zone, a second later, each for at most LIMIT
# seconds: for the files that must come out the same.
in_two_clones() {
  local src=$1 limit=$2 rev
  shift 2
  rev=$(git -C "$src" rev-parse HEAD)
  git clone -q "$src" "$work/one"
  git clone -q "$src" "$work/a/second/clone"
  (cd "$work/one" && git checkout -q "$rev" && timeout "$limit" "$@" >/dev/null)
  sleep 1
  (cd "$work/a/second/clone" && git checkout -q "$rev" && umask 077 \
     && TZ=Pacific/Kiritimati timeout "$limit" "$@" >/dev/null)
}
