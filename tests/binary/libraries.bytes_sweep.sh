#!/usr/bin/env bash
# The machine code of dysize in each library that ships, right for every
# int, where no loader of the libraries' platform runs here: its bytes are
# taken out of each file (tests/support/dysize_bytes.sh), seen to leave the
# linker and the loader nothing to fill in (a profiled library: the hook's
# call alone), and swept over every int by a Linux program of the same
# processor (tests/support/bytes_sweep, built with the toolchain file of
# that Linux build and run with its emulator), the hook's call pointed at a
# counter. Each distinct code is swept once: in the whole run of
# scripts/test (DYSIZE_SWEPT), once in all builds. The code is swept as the
# sweeping program's own function, assembled byte for byte and called
# directly (bytes_sweep_code), a profiled library's call of the hook
# assembled as a call of the program's counter. Each sweep is seen to fail
# on a mutant of its code.
#   libraries.bytes_sweep.sh SOURCE BUILD TOOLCHAIN HOOK LIBRARY... [--profiled LIBRARY...]
# BUILD: the build of scripts/builds.txt that this is ("-": a user's);
# TOOLCHAIN: the Linux build's toolchain file ("-": this machine's own);
# HOOK: the profiler's hook that the profiled libraries call ("-": none).
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
source=$1 build=$2 toolchain=$3 hook=$4; shift 4
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; }
bad() { echo "FAIL  $*"; fail=1; }

# The sweeping programs, for Linux on the code's processor (build_sweep
# [-DDYSIZE_SWEPT_CODE=HEX ...]: with that code as their own).
args=(-DCMAKE_BUILD_TYPE=Release)
[ "$toolchain" = - ] || args+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")
build_sweep() {
  if ! { timeout 300 cmake -S "$source/tests/support/bytes_sweep" -B "$work/sweep" "${args[@]}" "$@" \
         && timeout 300 cmake --build "$work/sweep"; } >"$work/sweep.log" 2>&1; then
    cat "$work/sweep.log"; echo "FAIL  the sweeping program does not build with ${toolchain/#-/this machine\'s compiler}"
    exit 1
  fi
}
build_sweep
read -r -a emulator <"$work/sweep/emulator.txt" || emulator=()
program=$work/sweep/bytes_sweep
# (Built, it must run, here without code: a native program of another word
# size needs that Linux build's C library, which its record's packages
# bring.)
status=0
timeout 60 ${emulator[@]+"${emulator[@]}"} "$program" >/dev/null 2>&1 || status=$?
if [ "$status" -ne 2 ]; then
  echo "FAIL  the sweeping program, built with ${toolchain/#-/this machine\'s compiler}, does not run here (status $status):" \
    "the packages of the Linux build of that toolchain file (scripts/builds.txt) bring what it needs"
  exit 1
fi
sweep_arch=$(timeout 60 llvm-readobj --file-headers "$program" | sed -n 's/^Arch: //p')

# A mutant: the code's first 365 made 364 (x86's immediate; AArch64's and
# ARM's move of a 16-bit immediate; Thumb's movw, whose halfwords are
# f240 1N6d), which the sweep must catch.
mutant() {
  awk -v arch="$1" -v hex="$2" -v entry="$3" '
    function word(i) { return substr(hex, i + 6, 2) substr(hex, i + 4, 2) substr(hex, i + 2, 2) substr(hex, i, 2) }
    BEGIN {
      if (arch ~ /^(i386|x86_64)$/) {
        for (i = 1; i < length(hex); i += 2) if (substr(hex, i, 8) == "6d010000") { print substr(hex, 1, i - 1) "6c" substr(hex, i + 2); exit }
      } else if (arch == "arm" && entry == 1) {
        for (i = 1; i < length(hex); i += 4) if (substr(hex, i, 6) == "40f26d" && substr(hex, i + 6, 1) == "1") { print substr(hex, 1, i + 3) "6c" substr(hex, i + 6); exit }
      } else {
        for (i = 1; i < length(hex); i += 8) {
          w = word(i)
          # AArch64 mov wN, #365: 52802da0 + N; ARM movw rN, #365: e30N116d
          if ((arch == "aarch64" && w ~ /^52802d[a-b]/) || (arch == "arm" && w ~ /^e30.116d$/)) {
            b = substr(hex, i, 2); nb = (arch == "arm") ? "6c" : sprintf("%02x", index("0123456789abcdef", substr(b, 1, 1)) * 16 - 16 + index("0123456789abcdef", substr(b, 2, 1)) - 1 - 32)
            print substr(hex, 1, i - 1) nb substr(hex, i + 2); exit
          }
        }
      }
    }'
}
shared=""
[ -z "${DYSIZE_SWEPT:-}" ] || shared=$(dirname "$DYSIZE_SWEPT")/swept-bytes.txt
profiled=""
declare -A swept=()
for library in "$@"; do
  if [ "$library" = --profiled ]; then profiled=yes; continue; fi
  name=$(basename "$library")
  if ! read_out=$("$source/tests/support/dysize_bytes.sh" "$library" 2>&1); then
    bad "$name: $read_out"; continue
  fi
  arch=$(sed -n 's/^arch //p' <<<"$read_out")
  entry=$(sed -n 's/^entry //p' <<<"$read_out")
  bytes=$(sed -n 's/^bytes //p' <<<"$read_out")
  relocations=$(sed -n 's/^reloc //p' <<<"$read_out")
  if [ "$arch" != "$sweep_arch" ]; then
    bad "$name: its code is for $arch, and the Linux build that sweeps it is for $sweep_arch"; continue
  fi
  call=()
  if [ -n "$profiled" ]; then
    # (One relocation: the call of the hook, by its name as the object
    # format spells it, with or without "." or "_".)
    read -r offset kind to <<<"$relocations" || true
    to=${to%-0x4}
    if [ "$(wc -l <<<"$relocations")" -ne 1 ] || [ "${to#[._]}" != "${hook#[._]}" ]; then
      bad "$name: the profiled code leaves other than one call of $hook to the linker: ${relocations:-none}"; continue
    fi
    call=("$offset" "$kind")
  elif [ -n "$relocations" ]; then
    bad "$name: its code leaves the linker or the loader something to fill in: $(paste -sd';' <<<"$relocations")"
    continue
  fi
  key=$(printf '%s\n' "$arch" "$entry" "$bytes" "${call[*]}" | sha256sum | cut -c1-16)
  if [ -n "${swept[$key]:-}" ]; then
    say "ok    $name: the same code as ${swept[$key]}, swept above"; continue
  fi
  twin=""
  [ -z "$shared" ] || twin=$(awk -v k="$key" '$1 == k && !found++ {print $2}' "$shared" 2>/dev/null || true)
  if [ -n "$twin" ]; then
    say "ok    $name: the same code ($arch, ${#bytes} hex digits) as build $twin's, which swept it in this run"
    swept[$key]=$name; continue
  fi
  planted=$(mutant "$arch" "$bytes" "$entry")
  if [ -z "$planted" ]; then bad "$name: no 365 found in its code to plant a mutant in"; continue; fi
  build_sweep -DDYSIZE_SWEPT_CODE="$bytes" -DDYSIZE_SWEPT_ENTRY="$entry" -DDYSIZE_MUTANT_CODE="$planted" \
    -DDYSIZE_SWEPT_HOOK="$(IFS=';'; echo "${call[*]}")"
  sweep=("$work/sweep/bytes_sweep_code") mutated=("$work/sweep/bytes_sweep_mutant")
  # (AArch64's signing of the return address, which an emulator computes
  # slowly: every int on a core without it, where its instructions are
  # hints that do nothing, and the years near zero on one with it.)
  core=()
  if [ "$arch" = aarch64 ] && [[ $bytes =~ ^(..)*3f2303d5 ]]; then core=(env QEMU_CPU=cortex-a72); fi
  out=$(timeout 1200 ${core[@]+"${core[@]}"} ${emulator[@]+"${emulator[@]}"} "${sweep[@]}" 2>&1) \
    || { bad "$name: the sweep of its code failed:"; echo "$out"; continue; }
  if [ ${#core[@]} -gt 0 ]; then
    out+=$'\n'$(timeout 300 ${emulator[@]+"${emulator[@]}"} "${sweep[@]}" --near 2>&1) \
      || { bad "$name: the sweep near zero, with the return address signed, failed:"; echo "$out"; continue; }
  fi
  # ... and the same sweep fails on the mutant.
  if wrong=$(timeout 300 ${emulator[@]+"${emulator[@]}"} "${mutated[@]}" --near 2>&1); then
    bad "$name: the sweep passed a mutant of its code (365 made 364): $wrong"; continue
  elif ! grep -q '^wrong from' <<<"$wrong"; then
    bad "$name: the sweep of a mutant of its code failed other than by a wrong year: $wrong"; continue
  fi
  out+=$'\n'"a mutant (365 made 364) fails: $(grep -m1 '^wrong from' <<<"$wrong")"
  say "ok    $name: $arch, ${#bytes} hex digits, swept: $(paste -sd';' <<<"$out")"
  swept[$key]=$name
  [ -z "$shared" ] || echo "$key $build" >>"$shared"
done

exit $fail
