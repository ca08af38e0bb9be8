# dysize for 8-bit AVR microcontrollers (the Arduino Uno's ATmega328P, the
# Mega's ATmega2560, the ATtinys), where int has 16 bits, with Debian's
# gcc-avr and avr-libc (docs/firmware.md). DYSIZE_CORE: the MCU, gcc's
# -mmcu (atmega328p, atmega2560, attiny85, ...).
set(DYSIZE_CORE atmega328p CACHE STRING "The AVR microcontroller that dysize is built for (gcc's -mmcu)")
set(CMAKE_SYSTEM_PROCESSOR avr)
set(CMAKE_C_COMPILER avr-gcc)
set(CMAKE_CXX_COMPILER avr-g++)
set(dysize_core_options -mmcu=${DYSIZE_CORE})
set(DYSIZE_VARIANT ${DYSIZE_CORE})
set(dysize_core_variables DYSIZE_CORE)
set(dysize_core_flag_pattern "-mmcu=")
include(${CMAKE_CURRENT_LIST_DIR}/base/firmware.cmake)
