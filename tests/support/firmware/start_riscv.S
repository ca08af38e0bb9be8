/* Start-up of the RISC-V board: the stack, a trap handler that reports
 * every trap (on a core without the M extension, a division is an illegal
 * instruction), and the entry into C; and the semihosting call, the
 * sequence that qemu-system recognizes around an ebreak. */
    .option arch, +zicsr  /* (the CSR instructions, whatever -march says) */
    .section .text.start, "ax"
    .globl _start
_start:
    .option push
    .option norelax
    la sp, _stack_top
    .option pop
    la t0, trap
    csrw mtvec, t0
    call board_start
1:  j 1b

    .balign 4
trap:
    csrr a0, mcause
    la sp, _stack_top
    call board_trap
2:  j 2b

    .text
    .globl board_semihost
    .balign 16
board_semihost:
    .option push
    .option norvc
    slli zero, zero, 0x1f
    ebreak
    srai zero, zero, 7
    .option pop
    ret
