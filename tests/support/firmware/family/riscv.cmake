# 32-bit RISC-V (tests/support/firmware/board.cmake): every core on qemu's
# virt board, the programs speaking semihosting.
if(DYSIZE_CORE MATCHES "^rv32[ie]")
  set(board virt-rv32)
endif()
set(board_sources ${here}/start_riscv.S ${here}/start.c ${here}/semihosting.c)
enable_language(ASM)
find_program(DYSIZE_QEMU_SYSTEM qemu-system-riscv32 DOC "qemu-system for the boards' tests")
# qemu's rv32 with M and C as the core has them (a newer qemu refuses
# rv32 without A); it runs the E cores' code too.
set(cpu rv32)
foreach(extension IN ITEMS m c)
  if(DYSIZE_CORE MATCHES "^rv32[ie][a-z]*${extension}")
    string(APPEND cpu ",${extension}=true")
  else()
    string(APPEND cpu ",${extension}=false")
  endif()
endforeach()
set(machine -M virt -bios none -cpu ${cpu})
# The fixture that divides: the M extension's, where the core has none.
if(DYSIZE_CORE MATCHES "^rv32e" AND NOT DYSIZE_CORE MATCHES "^rv32e[a-z]*m")
  set(dividing_options -march=rv32em -mabi=ilp32e)
elseif(NOT DYSIZE_CORE MATCHES "^rv32[ie][a-z]*m")
  set(dividing_options -march=rv32im -mabi=ilp32)
else()
  set(divides "${DYSIZE_CORE} divides in hardware")
endif()
