/* Cycles per call on an AVR board: dysize, the textbook expression (whose
 * remainders are calls of libgcc's division there) and a function that
 * returns at once (the floor: the call and the loop). Each is called
 * through a pointer, so that none is inlined, on every year of a whole
 * cycle of the calendar, 1601 to 2000, and timed by the MCU's own Timer1 at
 * the CPU's clock, a chunk of years at a time so that the 16-bit counter
 * cannot wrap. Run where time is modelled (simavr), the counts are the
 * board's. */
#include <avr/io.h>

#include "board.h"
#include "dysize.h"

static int textbook(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 366 : 365;
}

static int floor_call(int year)
{
    return year;
}

/* The cycles that FUNCTION takes over the 400 years, loop included. */
static unsigned long cycles(int (*volatile function)(int))
{
    unsigned long total = 0;
    int first;
    for (first = 1601; first <= 2000; first += 25) {
        int year;
        TCCR1B = 0;
        TCNT1 = 0;
        TCCR1B = 1 << CS10; /* the CPU's clock, undivided */
        for (year = first; year < first + 25; ++year) {
            (void)function(year);
        }
        total += TCNT1;
        TCCR1B = 0;
    }
    return total;
}

static void report(const char *name, unsigned long total, unsigned long floor)
{
    unsigned long net = total - floor;
    board_print(name);
    board_print(": ");
    board_print_int((int)(net / 400));
    board_print(".");
    board_print_int((int)(net % 400 / 40));
    board_print(" cycles per call\n");
}

int main(void)
{
    unsigned long floor = cycles(floor_call);
    board_print("floor: ");
    board_print_int((int)(floor / 400));
    board_print(" cycles per call and loop step\n");
    report("dysize", cycles(dysize), floor);
    report("textbook", cycles(textbook), floor);
    board_exit(0);
}
