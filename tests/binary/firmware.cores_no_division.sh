#!/usr/bin/env bash
# dysize divides by nothing on every core of a family, with gcc and clang
# at -O2 and -Os (and -O0 where gcc alone builds for the family: Xtensa's),
# and its size there (the cores without a divide instruction would call the
# run-time library's division). The cores: those of the family's file
# (tests/support/firmware/family/FAMILY.sh), and those of the records of
# its toolchain file (scripts/builds.txt).
#   firmware.cores_no_division.sh arm|riscv|avr|xtensa SOURCE_DIR GCC_CXX TOOLCHAIN_FILE
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
family=$1 source=$2 gcc=$3 toolchain=$4
family_file=$(dirname "$0")/../support/firmware/family/$family.sh
[ -f "$family_file" ] || { echo "firmware.cores_no_division.sh: no family file $family_file" >&2; exit 2; }
family_types=() family_routines="" family_gcc_alone=""
source "$family_file"
cores=$family_cores
src=$(cd "$source" && pwd)
for core in $(bash -c 'source "$1/scripts/lib.sh" && record_cores "$2"' - "$src" "${toolchain#"$src/"}" | awk '{print $1}'); do
  [[ " $cores " == *" $core "* ]] || cores+=" $core"
done
objdump=${OBJDUMP:-objdump} nm=${NM:-nm}
make_work
# First, the check sees each kind of the run-time library's division (and
# those of the family's own types: AVR's, with its 16-bit int).
bare=$family_bare
types=(int unsigned 'long long' 'unsigned long long' ${family_types[@]+"${family_types[@]}"})
for type in "${types[@]}"; do
  for op in / %; do
    kind="$type $op"
    object=$work/kind.o
    # shellcheck disable=SC2086
    timeout 60 "${gcc%++}cc" $bare -O2 -ffreestanding -DTYPE="$type" -DOP="$op" -I"$source/include" \
      -c "$(dirname "$0")/firmware.cores_no_division/dividing_kinds.c" -o "$object"
    called=$(timeout 60 "$objdump" -dr "$object" | { grep -Eo '__[a-z_]*(div|mod)[a-z0-9_]*' || true; } \
      | sort -u | tr '\n' ' ')
    if out=$(timeout 60 "$(dirname "$0")/libraries.no_division.sh" "$object"); then
      echo "$out"; echo "FAIL  the check misses a division of $kind (calls: ${called:-none})"; fail=1
    else
      echo "ok    the check finds a division of $kind: ${called:-none}"
    fi
  done
done
# (The family's routines that gcc's C never calls, called by name: AVR's 8-bit ones.)
if [ -n "$family_routines" ]; then
  for routine in $family_routines; do
    timeout 60 "${gcc%++}cc" $bare -O2 -DROUTINE="\"$routine\"" -I"$source/include" \
      -c "$(dirname "$0")/firmware.cores_no_division/calls_routine.c" -o "$work/routine.o"
    if out=$(timeout 60 "$(dirname "$0")/libraries.no_division.sh" "$work/routine.o"); then
      echo "$out"; echo "FAIL  the check misses a call of $routine"; fail=1
    else
      echo "ok    the check finds a call of $routine"
    fi
  done
fi
clang=$(command -v clang++ || true)
levels="-O2 -Os"
if [ -n "$family_gcc_alone" ]; then
  echo "note: gcc alone: $family_gcc_alone"; clang="" levels="-O0 -O2 -Os"
elif [ -z "$clang" ]; then
  echo "note: no clang++, so gcc alone (scripts/deps test installs clang)"
fi
for core in $cores; do
  for compiler in gcc ${clang:+clang}; do
    cxx=$gcc; [ "$compiler" = clang ] && cxx=$clang
    for level in $levels; do
      object=$work/$core-$compiler$level.o
      # shellcheck disable=SC2046
      if ! timeout 60 "$cxx" $(family_core_options "$compiler" "$core") "$level" -std=c++11 -ffreestanding \
           -fno-exceptions -fno-rtti -I"$source/include" -c "$source/calendar/dysize.cpp" -o "$object" \
           2>"$work/err"; then
        if [ "$compiler" = clang ] && grep -Eq "invalid arch name|unknown target (CPU|ABI)|unsupported argument '(-march|-mcpu)" "$work/err"; then
          echo "note  $core $compiler $level: this clang does not build for it: $(head -n 1 "$work/err")"
          continue
        fi
        cat "$work/err"; echo "FAIL  $core $compiler $level: does not compile"; fail=1; continue
      fi
      size=$(timeout 60 "$nm" -S "$object" | awk '$4 == "dysize" {print $2}')
      bytes=$((16#${size:-0}))
      # (At most a multiply routine: the ATtinys have no multiplier.)
      calls=$(timeout 60 "$objdump" -dr "$object" \
        | awk '$2 ~ /^R_/ && $NF !~ /^(\.|\*ABS\*)/ {sub(/[+-]0x[0-9a-f]+$/, "", $NF); print $NF}' | sort -u)
      if grep -Ev '^$|^__(u|us)?mul[a-z0-9_]*$' <<<"$calls"; then
        echo "FAIL  $core $compiler $level: dysize calls more than a multiply routine"; fail=1
      elif out=$(timeout 60 "$(dirname "$0")/libraries.no_division.sh" "$object"); then
        echo "ok    $core $compiler $level: ${out#*dysize: }, $bytes bytes${calls:+, calls $(echo $calls)}"
      else
        echo "$out"; echo "FAIL  $core $compiler $level"; fail=1
      fi
    done
  done
done
exit $fail
