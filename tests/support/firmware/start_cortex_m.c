/* Start-up of the Cortex-M boards: the vector table, whose first words the
 * core loads at reset (the stack's top and the reset handler), a reset
 * handler that sets up memory and runs main, and one handler for every
 * fault, which reports it: on a core without a divide instruction, a
 * division faults. */
#include "board.h"

extern unsigned int _data[], _edata[], _data_load[], _bss[], _ebss[], _stack_top[];

int board_semihost(int operation, void *argument)
{
    register int r0 __asm__("r0") = operation;
    register void *r1 __asm__("r1") = argument;
    __asm__ volatile("bkpt 0xab" : "+r"(r0) : "r"(r1) : "memory");
    return r0;
}

static void reset(void)
{
#ifdef __ARM_FP
    /* Built for the FPU: it is off at reset, and code of the floating-point
     * calling convention may use its registers anywhere, so it is turned on
     * first (full access for coprocessors 10 and 11, in CPACR). */
    *(volatile unsigned int *)0xE000ED88U |= 0xFU << 20;
    __asm__ volatile("dsb\n\tisb" ::: "memory");
#endif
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

static void fault(void)
{
    board_print("fault: the core took a fault (HardFault)\n");
    board_exit(3);
}

__attribute__((__section__(".vectors"), __used__))
static const struct {
    unsigned int *stack;
    void (*handlers[15])(void);
} vectors = {
    _stack_top,
    {reset, fault, fault, fault, fault, fault, fault, fault, fault, fault, fault, fault, fault,
     fault, fault},
};
