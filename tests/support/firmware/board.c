/* The board programs' output and end, through semihosting: SYS_WRITE0
 * writes a string to qemu's console, and SYS_EXIT_EXTENDED ends the run with
 * an exit status of the program's own (32-bit SYS_EXIT has none). */
#include "board.h"

enum { sys_write0 = 0x04, sys_exit_extended = 0x20 };
enum { adp_stopped_application_exit = 0x20026 };

void board_print(const char *text)
{
    board_semihost(sys_write0, (void *)text);
}

void board_print_int(int value)
{
    char digits[12];
    char *p = digits + sizeof digits;
    /* (As unsigned, so that the most negative int has its digits too.) */
    unsigned int magnitude = value < 0 ? 0U - (unsigned int)value : (unsigned int)value;
    *--p = '\0';
    do {
        *--p = (char)('0' + magnitude % 10U);
        magnitude /= 10U;
    } while (magnitude != 0U);
    if (value < 0) {
        *--p = '-';
    }
    board_print(p);
}

void board_exit(int status)
{
    int block[2] = {adp_stopped_application_exit, status};
    for (;;) {
        board_semihost(sys_exit_extended, block);
    }
}
