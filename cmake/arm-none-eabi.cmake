# Builds dysize for a Cortex-M microcontroller without an operating system,
# with Debian's arm-none-eabi-gcc (package gcc-arm-none-eabi); see
# cmake/base/firmware.cmake. DYSIZE_CORE is the core as gcc's -mcpu names it:
# cortex-m0, cortex-m0plus, cortex-m3, cortex-m4, cortex-m7, cortex-m23,
# cortex-m33, cortex-m55, ... The code is Thumb. DYSIZE_FLOAT_ABI is the
# floating-point calling convention, gcc's -mfloat-abi (soft, the default;
# softfp; hard, which passes floating-point arguments in the FPU's
# registers), and DYSIZE_FPU the FPU where it is not soft, gcc's -mfpu
# (auto, the default, takes the core's: fpv4-sp-d16 on the M4, ...). A
# firmware's linker refuses to mix the calling conventions, so a library
# and its program are built for the same.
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
# The build's name for what it was built for: the core, and the float ABI
# and FPU where they are not the soft default (cortex-m4-hard,
# cortex-m7-hard-fpv5-d16, ...).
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
