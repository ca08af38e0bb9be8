# Cortex-M (tests/support/firmware/board.cmake): each core on the board that
# its record names (scripts/builds.txt); the programs speak semihosting.
dysize_core_board(${DYSIZE_CORE} board)
set(board_sources ${here}/start_cortex_m.c ${here}/semihosting.c)
find_program(DYSIZE_QEMU_SYSTEM qemu-system-arm DOC "qemu-system for the boards' tests")
set(machine -M ${board})
# The fixture that divides: ARMv7-M's sdiv, where the core has none.
if(DYSIZE_CORE MATCHES "^cortex-m0(plus)?$")
  set(dividing_options -mcpu=cortex-m3)
else()
  set(divides "${DYSIZE_CORE} divides in hardware")
endif()
