/*
 * DYSIZE_SWEEP_PAGE, on a sweep's loop: the loop starts a page (ELF), and
 * the program links the code that it calls just after the loop's object
 * (the library's archive, or the sweeping program's own copy of the code),
 * so the loop's call stays within one page. An emulator such as qemu
 * chains a direct branch to the code it translated only within a page; a
 * call that leaves the page goes through its lookup of translated code,
 * which took a fifth (hppa) to two fifths (armhf) of the sweep's time
 * under qemu. The page is asked of an empty section before the loop's
 * own: some assemblers (sparc64's, MIPS', hppa's, s390x's) pad a section
 * to its alignment, which would push the code onto the next page.
 * For C and C++; one file of a program includes it.
 */
#ifndef DYSIZE_TESTS_SWEEP_PAGE_H
#define DYSIZE_TESTS_SWEEP_PAGE_H

#if defined(__ELF__)
__asm__(".section .text.dysize_sweep_page,\"ax\"\n.p2align 12\n.previous");
#define DYSIZE_SWEEP_PAGE __attribute__((section(".text.dysize_sweep")))
#else
#define DYSIZE_SWEEP_PAGE
#endif

#endif
