/* What every board prints with: an int's and a count's digits, through
 * board_print. Each digit is found by subtracting its power of ten, so
 * that the printing divides by nothing: a core without a divide
 * instruction may lack the run-time library's division too (the LX106's
 * libgcc has no unsigned one). */
#include "board.h"

static const unsigned long long powers_of_ten[] = {
    10000000000000000000ULL, 1000000000000000000ULL, 100000000000000000ULL,
    10000000000000000ULL, 1000000000000000ULL, 100000000000000ULL, 10000000000000ULL,
    1000000000000ULL, 100000000000ULL, 10000000000ULL, 1000000000ULL, 100000000ULL,
    10000000ULL, 1000000ULL, 100000ULL, 10000ULL, 1000ULL, 100ULL, 10ULL, 1ULL,
};

void board_print_count(unsigned long long count)
{
    char digits[sizeof powers_of_ten / sizeof powers_of_ten[0] + 1];
    char *p = digits;
    unsigned int i;
    for (i = 0U; i < sizeof powers_of_ten / sizeof powers_of_ten[0]; ++i) {
        char digit = '0';
        while (count >= powers_of_ten[i]) {
            count -= powers_of_ten[i];
            ++digit;
        }
        /* (No leading zeros; the last digit always.) */
        if (digit != '0' || p != digits || powers_of_ten[i] == 1ULL) {
            *p++ = digit;
        }
    }
    *p = '\0';
    board_print(digits);
}

void board_print_int(int value)
{
    /* (As unsigned, so that the most negative int has its digits too.) */
    unsigned int magnitude = value < 0 ? 0U - (unsigned int)value : (unsigned int)value;
    if (value < 0) {
        board_print("-");
    }
    board_print_count(magnitude);
}
