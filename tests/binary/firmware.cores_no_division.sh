#!/usr/bin/env bash
# dysize divides by nothing on every core of a family, with gcc and clang
# at -O2 and -Os, and its size there (the cores without a divide
# instruction would call the run-time library's division).
#   firmware.cores_no_division.sh arm|riscv SOURCE_DIR GCC_CXX
set -euo pipefail
source "$(dirname "$0")/../support/lib.sh"
family=$1 source=$2 gcc=$3
case $family in
  arm) cores="cortex-m0 cortex-m0plus cortex-m3 cortex-m4 cortex-m7 cortex-m23 cortex-m33 cortex-m55"
       objdump=arm-none-eabi-objdump nm=arm-none-eabi-nm ;;
  riscv) cores="rv32i rv32im rv32imac rv32ec"
       objdump=riscv64-unknown-elf-objdump nm=riscv64-unknown-elf-nm ;;
  *) echo "firmware.cores_no_division.sh: no family $family" >&2; exit 2 ;;
esac
riscv_abi() { if [[ $1 == rv32e* ]]; then echo ilp32e; else echo ilp32; fi; }
core_options() {
  case $family/$1 in
    arm/gcc) echo "-mcpu=$2 -mthumb" ;;
    arm/clang) echo "--target=arm-none-eabi -mcpu=$2 -mthumb -mfloat-abi=soft" ;;
    riscv/gcc) echo "-march=$2 -mabi=$(riscv_abi "$2")" ;;
    riscv/clang) echo "--target=riscv32-unknown-elf -march=$2 -mabi=$(riscv_abi "$2")" ;;
  esac
}
make_work
export OBJDUMP=$objdump
# First, the check sees each kind of the run-time library's division.
case $family in
  arm) bare="-mcpu=cortex-m0 -mthumb" ;;
  riscv) bare="-march=rv32i -mabi=ilp32" ;;
esac
for type in int unsigned 'long long' 'unsigned long long'; do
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
clang=$(command -v clang++ || true)
[ -n "$clang" ] || echo "note: no clang++, so gcc alone (scripts/deps test installs clang)"
for core in $cores; do
  for compiler in gcc ${clang:+clang}; do
    cxx=$gcc; [ "$compiler" = clang ] && cxx=$clang
    for level in -O2 -Os; do
      object=$work/$core-$compiler$level.o
      # shellcheck disable=SC2046
      if ! timeout 60 "$cxx" $(core_options "$compiler" "$core") "$level" -std=c++11 -ffreestanding \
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
      if out=$(timeout 60 "$(dirname "$0")/libraries.no_division.sh" "$object"); then
        echo "ok    $core $compiler $level: ${out#*dysize: }, $bytes bytes"
      else
        echo "$out"; echo "FAIL  $core $compiler $level"; fail=1
      fi
    done
  done
done
exit $fail
