# Cortex-M, for the tests' scripts (sourced; tests/support/firmware/family/).
# family_cores: the cores that firmware.cores_no_division checks (beside the
# records'); family_core_options COMPILER CORE: the options of each compiler
# for a core; family_bare: a core that calls the run-time library's
# division; family_absent VARIANT: a core's cache options and variant that
# install.firmware installs nothing for; family_foreign_flag: a flag of
# CMAKE_C_FLAGS that names another core's code; family_check_core CORE
# HARD ARCH: the library's attributes ($attrs) are those of CORE (ARCH: the
# architecture that its record names), with the float ABI that HARD says.
family_cores="cortex-m0 cortex-m0plus cortex-m3 cortex-m4 cortex-m7 cortex-m23 cortex-m33 cortex-m55"
family_core_options() {
  case $1 in
    gcc) echo "-mcpu=$2 -mthumb" ;;
    clang) echo "--target=arm-none-eabi -mcpu=$2 -mthumb -mfloat-abi=soft" ;;
  esac
}
family_bare="-mcpu=cortex-m0 -mthumb"
family_absent() {
  case $1 in
    cortex-m4-hard) echo "-DDYSIZE_CORE=cortex-m7 -DDYSIZE_FLOAT_ABI=hard cortex-m7-hard" ;;
    *) echo "-DDYSIZE_CORE=cortex-m4 -DDYSIZE_FLOAT_ABI=hard cortex-m4-hard" ;;
  esac
}
family_foreign_flag=-mfloat-abi=hard
family_check_core() {
  check "$(basename "$lib"): Tag_CPU_arch: ${3:-(its record names no Arch)}, $1's, as build $DYSIZE_ROW's record names" \
    has "Tag_CPU_arch: ${3:-none}"
  if [ "$2" = hard ]; then
    check "$(basename "$lib"): floats in VFP registers, as build $DYSIZE_ROW's DYSIZE_FLOAT_ABI says" \
      has "Tag_ABI_VFP_args: VFP registers"
  else
    check "$(basename "$lib"): floats as the base ABI passes them, as build $DYSIZE_ROW says (no hard float)" \
      bash -c '! grep -q "^Tag_ABI_VFP_args:" <<<"$1"' - "$attrs"
  fi
}
