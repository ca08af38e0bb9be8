# The ESP8266's Xtensa LX106, for the tests' scripts (sourced; what each
# name is: arm.sh). family_gcc_alone: no clang builds for it, and gcc is
# checked at -O0 too.
family_cores=lx106
family_core_options() { [ "$1" != gcc ] || echo "-mabi=call0"; }
family_bare="-mabi=call0"
family_gcc_alone="clang builds for no Xtensa core"
family_absent() { :; }
family_foreign_flag=-mabi=windowed
family_check_core() {
  check "$(basename "$lib"): ${3:-(its record names no Arch)} code, the LX106's, as build $DYSIZE_ROW's record names" \
    has "Machine: ${3:-none}"
}
