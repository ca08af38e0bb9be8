# dysize for a 32-bit RISC-V without an operating system, with Debian's
# riscv64-unknown-elf-gcc (docs/firmware.md). DYSIZE_CORE: gcc's -march
# (rv32imac, rv32i, rv32ec, ...); DYSIZE_ABI: -mabi (ilp32, or ilp32e for
# the E cores; ilp32f, ilp32d). A library and its program must share it.
set(DYSIZE_CORE rv32imac CACHE STRING "The RISC-V instruction set that dysize is built for (gcc's -march)")
if(DYSIZE_CORE MATCHES "^rv32e")
  set(dysize_default_abi ilp32e)
else()
  set(dysize_default_abi ilp32)
endif()
set(DYSIZE_ABI "" CACHE STRING
  "The calling convention that dysize is built for (gcc's -mabi; empty: ilp32, or ilp32e for the E cores)")
set(CMAKE_SYSTEM_PROCESSOR riscv32)
set(CMAKE_C_COMPILER riscv64-unknown-elf-gcc)
set(CMAKE_CXX_COMPILER riscv64-unknown-elf-g++)
# The build's name: the instruction set, and the ABI where not the default.
set(DYSIZE_VARIANT ${DYSIZE_CORE})
if(DYSIZE_ABI AND NOT DYSIZE_ABI STREQUAL dysize_default_abi)
  set(dysize_core_abi ${DYSIZE_ABI})
  string(APPEND DYSIZE_VARIANT "-${DYSIZE_ABI}")
else()
  set(dysize_core_abi ${dysize_default_abi})
endif()
set(dysize_core_options -march=${DYSIZE_CORE} -mabi=${dysize_core_abi})
set(dysize_core_variables DYSIZE_CORE DYSIZE_ABI)
set(dysize_core_flag_pattern "-march=|-mabi=|-mcpu=")
include(${CMAKE_CURRENT_LIST_DIR}/base/firmware.cmake)
