/* The board programs' output and end on the Xtensa board, through qemu's
 * semihosting (-semihosting): the simcall instruction with the call's
 * number in a2 and its arguments from a3 on; call 4 writes a3's file (1:
 * the console) from a4's bytes, a5 of them, and call 1 ends the run with
 * a3's exit status. */
#include "board.h"

enum { sim_exit = 1, sim_write = 4 };

static void simcall(int call, int first, const void *second, unsigned int third)
{
    register int a2 __asm__("a2") = call;
    register int a3 __asm__("a3") = first;
    register const void *a4 __asm__("a4") = second;
    register unsigned int a5 __asm__("a5") = third;
    __asm__ volatile("simcall" : "+r"(a2), "+r"(a3) : "r"(a4), "r"(a5) : "memory");
}

void board_print(const char *text)
{
    unsigned int length = 0U;
    while (text[length] != '\0') {
        ++length;
    }
    simcall(sim_write, 1, text, length);
}

void board_exit(int status)
{
    for (;;) {
        simcall(sim_exit, status, 0, 0U);
    }
}
