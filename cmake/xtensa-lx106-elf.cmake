# dysize for the ESP8266's core, Xtensa LX106, without an operating system,
# with Debian's xtensa-lx106-elf-gcc (gcc-xtensa-lx106; docs/firmware.md).
# That compiler is made for this one core and its one calling convention,
# call0: DYSIZE_CORE is lx106.
set(DYSIZE_CORE lx106 CACHE STRING "The Xtensa core that dysize is built for (lx106, the ESP8266's)")
if(NOT DYSIZE_CORE STREQUAL "lx106")
  message(FATAL_ERROR "dysize: xtensa-lx106-elf-gcc builds for the LX106 alone, not DYSIZE_CORE ${DYSIZE_CORE}")
endif()
set(CMAKE_SYSTEM_PROCESSOR xtensa)
set(CMAKE_C_COMPILER xtensa-lx106-elf-gcc)
set(CMAKE_CXX_COMPILER xtensa-lx106-elf-g++)
set(dysize_core_options -mabi=call0)
set(DYSIZE_VARIANT ${DYSIZE_CORE})
set(dysize_core_variables DYSIZE_CORE)
set(dysize_core_flag_pattern "-mabi=")
include(${CMAKE_CURRENT_LIST_DIR}/base/firmware.cmake)
