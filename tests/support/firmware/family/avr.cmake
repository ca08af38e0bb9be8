# 8-bit AVR (tests/support/firmware/board.cmake): each MCU on the Arduino
# board that its record names (scripts/builds.txt); the program prints its
# end on the serial line, as no exit reaches the emulator, and takes no
# exception.
dysize_core_board(${DYSIZE_CORE} board)
set(board_sources ${here}/usart.c)
find_program(DYSIZE_QEMU_SYSTEM qemu-system-avr DOC "qemu-system for the boards' tests")
set(board_serial ON)
set(no_traps "an AVR core takes no exception: it has no illegal instruction or trap")
set(divides "${DYSIZE_CORE} has no divide instruction, nor its compiler a core that has: a division is a call of libgcc's, which libraries.no_division finds")
