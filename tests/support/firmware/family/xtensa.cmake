# The ESP8266's Xtensa LX106 (tests/support/firmware/board.cmake), on qemu's
# simulator, which runs the core from its reset vector; the program talks
# to it through simcall.
if(DYSIZE_CORE STREQUAL "lx106")
  set(board sim-lx106)
endif()
set(board_sources ${here}/start_xtensa.S ${here}/start.c ${here}/semihosting_xtensa.c)
enable_language(ASM)
find_program(DYSIZE_QEMU_SYSTEM qemu-system-xtensa DOC "qemu-system for the boards' tests")
set(machine -M sim -cpu lx106)
set(divides "${DYSIZE_CORE} has no divide instruction, nor its compiler a core that has: a division is a call of libgcc's, which libraries.no_division finds")
