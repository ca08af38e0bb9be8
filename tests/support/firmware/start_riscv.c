/* The C part of the RISC-V board's start-up (start_riscv.S). */
#include "board.h"

/* Fills memory before main runs, then ends the run with main's result, or with 3 after a trap. */
extern unsigned int _data[], _edata[], _data_load[], _bss[], _ebss[];

void board_start(void);
void board_trap(unsigned int cause);

void board_start(void)
{
    unsigned int *from = _data_load;
    unsigned int *to = _data;
    /* Copies whole words up to, not including, _edata; equal bounds copy nothing. */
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
    board_print("fault: the core took a trap, mcause ");
    board_print_int((int)cause);
    board_print("\n");
    board_exit(3);
}
