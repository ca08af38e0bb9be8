# dysize for a Cortex-M without an operating system, with Debian's
# arm-none-eabi-gcc (docs/firmware.md). DYSIZE_CORE: gcc's -mcpu (cortex-m0,
# cortex-m4, ...); DYSIZE_FLOAT_ABI: -mfloat-abi (soft, softfp, hard);
# DYSIZE_FPU: -mfpu where not soft (auto: the core's). A library and its
# program must share the calling convention.
set(DYSIZE_CORE cortex-m3 CACHE STRING "The Cortex-M core that dysize is built for (gcc's -mcpu)")
set(DYSIZE_FLOAT_ABI soft CACHE STRING
  "The floating-point calling convention that dysize is built for: soft, softfp or hard (gcc's -mfloat-abi)")
set_property(CACHE DYSIZE_FLOAT_ABI PROPERTY STRINGS soft softfp hard)
set(DYSIZE_FPU auto CACHE STRING
  "The FPU that dysize is built for where DYSIZE_FLOAT_ABI is not soft (gcc's -mfpu; auto: the core's)")
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
if(NOT DYSIZE_FLOAT_ABI MATCHES "^(soft|softfp|hard)$")
  message(FATAL_ERROR "dysize: DYSIZE_FLOAT_ABI is soft, softfp or hard, not '${DYSIZE_FLOAT_ABI}'")
endif()
# The build's name: the core, and the float ABI and FPU where not soft.
set(dysize_core_options -mcpu=${DYSIZE_CORE} -mthumb -mfloat-abi=${DYSIZE_FLOAT_ABI})
set(DYSIZE_VARIANT ${DYSIZE_CORE})
if(NOT DYSIZE_FLOAT_ABI STREQUAL "soft")
  list(APPEND dysize_core_options -mfpu=${DYSIZE_FPU})
  string(APPEND DYSIZE_VARIANT "-${DYSIZE_FLOAT_ABI}")
  if(NOT DYSIZE_FPU STREQUAL "auto")
    string(APPEND DYSIZE_VARIANT "-${DYSIZE_FPU}")
  endif()
endif()
set(dysize_core_variables DYSIZE_CORE DYSIZE_FLOAT_ABI DYSIZE_FPU)
set(dysize_core_flag_pattern "-mcpu=|-march=|-mthumb|-marm|-mfloat-abi=|-mfpu=|-mhard-float|-msoft-float")
include(${CMAKE_CURRENT_LIST_DIR}/base/firmware.cmake)
