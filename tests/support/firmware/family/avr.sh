# 8-bit AVR, for the tests' scripts (sourced; what each name is: arm.sh).
# family_types, family_routines: the kinds of division beyond int's that
# the check must see (the 16-bit int's family: 8-, 24- and 32-bit types, and
# the 8-bit routines that gcc's C never calls).
family_cores="attiny85 attiny2313 atmega8 atmega328p atmega2560 atxmega128a1"
family_core_options() {
  case $1 in
    gcc) echo "-mmcu=$2" ;;
    clang) echo "--target=avr -mmcu=$2" ;;
  esac
}
family_bare="-mmcu=atmega328p"
family_types=('signed char' 'unsigned char' __int24 __uint24 long 'unsigned long')
family_routines="__divmodqi4 __udivmodqi4"
family_absent() { echo "-DDYSIZE_CORE=attiny85 attiny85"; }
family_foreign_flag=-mmcu=atmega8
family_check_core() {
  check "$(basename "$lib"): the AVR core family ${3:-(its record names no Arch)}, $1's, as build $DYSIZE_ROW's record names" \
    grep -q "^Flags: .*${3:-none}," <<<"$attrs"
}
