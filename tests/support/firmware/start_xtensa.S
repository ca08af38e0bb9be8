/* Start-up of the Xtensa LX106 board (qemu-system-xtensa -M sim): the core
 * starts at its reset vector, the start of the system ROM, where the
 * program's vectors begin (boards/sim-lx106.ld); VECBASE, which the reset
 * points there, puts every exception vector at its offset from that start.
 * Each vector reports its cause (EXCCAUSE) through board_trap; the reset
 * sets the stack and runs board_start (start.c). The code takes its
 * constants with l32r, whose literals lie below it. */
    .section .vectors, "ax"
    .globl _start
    .align 4
_start:
    j reset
    .org 0x10  /* debug */
    j trap
    .org 0x20  /* NMI */
    j trap
    .org 0x30  /* kernel */
    j trap
    .org 0x50  /* user */
    j trap
    .org 0x70  /* double */
    j trap

    .align 4
.Lvectors:
    .word _start
.Lstack_top:
    .word _stack_top
.Lstart:
    .word board_start
.Ltrap:
    .word board_trap
reset:
    l32r a2, .Lvectors
    wsr a2, vecbase
    /* PS: user vector mode (UM), no exception in hand (EXCM), interrupts at level 0. */
    movi a2, 0x20
    wsr a2, ps
    rsync
    l32r a1, .Lstack_top
    l32r a0, .Lstart
    callx0 a0
1:  j 1b

trap:
    rsr a2, exccause
    l32r a1, .Lstack_top
    l32r a0, .Ltrap
    callx0 a0
2:  j 2b
