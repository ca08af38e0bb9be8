/* The C part of the start-up of the boards whose start file is assembly
 * (start_riscv.S, start_xtensa.S): memory set up and main run, and the
 * report of a trap (an exception), which ends the run with status 3. */
#include "board.h"

/* The register that holds a trap's cause. */
#if defined(__riscv)
#define BOARD_CAUSE "mcause"
#else
#define BOARD_CAUSE "EXCCAUSE"
#endif

extern unsigned int _data[], _edata[], _data_load[], _bss[], _ebss[];

void board_start(void);
void board_trap(unsigned int cause);

void board_start(void)
{
    unsigned int *from = _data_load;
    unsigned int *to = _data;
    while (to < _edata) {
        *to++ = *from++;
    }
    for (to = _bss; to < _ebss; ++to) {
        *to = 0U;
    }
    board_exit(main());
}

void board_trap(unsigned int cause)
{
    board_print("fault: the core took a trap, " BOARD_CAUSE " ");
    board_print_int((int)cause);
    board_print("\n");
    board_exit(3);
}
