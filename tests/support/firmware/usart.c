/* The board programs' output and end on the AVR boards (the Arduino Uno
 * and Mega), through the first USART, which qemu-system connects to its
 * serial port. A program cannot end the emulator there: it prints its exit
 * status on a last line of its own, "exit N", which serial_run.sh reads,
 * and sleeps with interrupts off. */
#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/sleep.h>

#include "board.h"

static void put(char c)
{
    while ((UCSR0A & (1 << UDRE0)) == 0) {
    }
    UDR0 = (unsigned char)c;
}

void board_print(const char *text)
{
    UCSR0B = 1 << TXEN0;
    while (*text != '\0') {
        put(*text++);
    }
}

void board_exit(int status)
{
    board_print("exit ");
    board_print_int(status);
    board_print("\n");
    for (;;) {
        cli();
        sleep_mode();
    }
}
