# 32-bit RISC-V, for the tests' scripts (sourced; what each name is: arm.sh).
family_cores="rv32i rv32im rv32imac rv32ec"
family_abi() { if [[ $1 == rv32e* ]]; then echo ilp32e; else echo ilp32; fi; }
family_core_options() {
  case $1 in
    gcc) echo "-march=$2 -mabi=$(family_abi "$2")" ;;
    clang) echo "--target=riscv32-unknown-elf -march=$2 -mabi=$(family_abi "$2")" ;;
  esac
}
family_bare="-march=rv32i -mabi=ilp32"
family_absent() {
  case $1 in
    rv32ec) echo "-DDYSIZE_CORE=rv32e rv32e" ;;
    *) echo "-DDYSIZE_CORE=rv32ec rv32ec" ;;
  esac
}
family_foreign_flag=-mabi=ilp32f
# (The ISA's extensions are the letters of its name: rv32imac's are i m a c.)
family_check_core() {
  local isa named
  # The single-letter extensions of Tag_RISCV_arch ("rv32i2p1_m2p0_c2p0": i m c).
  isa=$(sed -n 's/^Tag_RISCV_arch: "rv32\(.*\)"$/\1/p' <<<"$attrs" | tr '_' '\n' \
    | sed -n 's/^\([a-z]\)[0-9].*/\1/p' | sort | paste -sd' ' -)
  named=$(grep -o . <<<"${1#rv32}" | sort | paste -sd' ' -)
  check "$(basename "$lib"): the extensions $named, which build $DYSIZE_ROW's record names (it has: ${isa:-none})" \
    test "$isa" = "$named"
  check "$(basename "$lib"): the soft-float ABI, as $1 has no F or D" \
    bash -c '! grep -Eq "^Flags: .*(single|double|quad)-float" <<<"$1"' - "$attrs"
}
