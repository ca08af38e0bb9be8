/* What the board programs share: their output and their end (semihosting.c
 * on the Arm and RISC-V boards, semihosting_xtensa.c on the Xtensa one,
 * usart.c on the AVR ones), and the start-up files' entry into main. */
#ifndef DYSIZE_BOARD_H
#define DYSIZE_BOARD_H

/* The semihosting call OPERATION with its argument (the Arm and RISC-V
 * start files). */
int board_semihost(int operation, void *argument);

void board_print(const char *text);
void board_print_int(int value);
/* A count that may pass every int's: 2^32 on a 32-bit core. */
void board_print_count(unsigned long long count);
/* Ends the program: the run ends with STATUS. */
void board_exit(int status) __attribute__((__noreturn__));

int main(void);

#endif
