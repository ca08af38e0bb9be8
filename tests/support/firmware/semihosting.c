/* The board programs' output and end on the Arm and RISC-V boards, through
 * semihosting: SYS_WRITE0 writes a string to qemu's console, and
 * SYS_EXIT_EXTENDED ends the run with an exit status of the program's own
 * (32-bit SYS_EXIT has none). Its block's fields are a register wide. */
#include "board.h"

#include <stdint.h>

enum { sys_write0 = 0x04, sys_exit_extended = 0x20 };
enum { adp_stopped_application_exit = 0x20026 };

void board_print(const char *text)
{
    board_semihost(sys_write0, (void *)text);
}

void board_exit(int status)
{
    uintptr_t block[2] = {adp_stopped_application_exit, (uintptr_t)status};
    for (;;) {
        board_semihost(sys_exit_extended, block);
    }
}
