# Builds dysize for a Cortex-M microcontroller without an operating system,
# with Debian's arm-none-eabi-gcc (package gcc-arm-none-eabi); see
# cmake/firmware.cmake. DYSIZE_CORE is the core as gcc's -mcpu names it:
# cortex-m0, cortex-m0plus, cortex-m3, cortex-m4, cortex-m7, cortex-m23,
# cortex-m33, cortex-m55, ... The code is Thumb, for the soft-float calling
# convention; a firmware built for the hard-float one adds its
# -mfloat-abi=hard and -mfpu to CMAKE_C_FLAGS and CMAKE_CXX_FLAGS, since its
# linker refuses to mix the two.
set(DYSIZE_CORE cortex-m3 CACHE STRING "The Cortex-M core that dysize is built for (gcc's -mcpu)")
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
set(dysize_core_options -mcpu=${DYSIZE_CORE} -mthumb)
include(${CMAKE_CURRENT_LIST_DIR}/firmware.cmake)
