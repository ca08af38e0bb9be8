/* A dysize that takes an exception, for firmware.board_traps: an illegal
 * instruction (Xtensa's ill) or the compiler's trap (Arm's udf, RISC-V's
 * ebreak), so that the board's handler must end the run. */
#include "dysize.h"

int dysize(int year)
{
#if defined(__XTENSA__)
    __asm__ volatile("ill");
#else
    __builtin_trap();
#endif
    return year == 0 ? 366 : 365;
}
