# Builds dysize for a 32-bit RISC-V microcontroller without an operating
# system, with Debian's riscv64-unknown-elf-gcc (package
# gcc-riscv64-unknown-elf), which builds for 32-bit cores too; see
# cmake/firmware.cmake. DYSIZE_CORE is the instruction set as gcc's -march
# names it (rv32imac, rv32i, rv32ec, ...); the calling convention is ilp32,
# or ilp32e for the E cores, with no floating-point registers: a firmware
# built for another adds its -mabi to CMAKE_C_FLAGS and CMAKE_CXX_FLAGS.
set(DYSIZE_CORE rv32imac CACHE STRING "The RISC-V instruction set that dysize is built for (gcc's -march)")
set(CMAKE_SYSTEM_PROCESSOR riscv32)
set(CMAKE_C_COMPILER riscv64-unknown-elf-gcc)
set(CMAKE_CXX_COMPILER riscv64-unknown-elf-g++)
if(DYSIZE_CORE MATCHES "^rv32e")
  set(dysize_core_abi ilp32e)
else()
  set(dysize_core_abi ilp32)
endif()
set(dysize_core_options -march=${DYSIZE_CORE} -mabi=${dysize_core_abi})
include(${CMAKE_CURRENT_LIST_DIR}/firmware.cmake)
