/* What every board prints with: an int's and a count's digits, through
 * board_print. */
#include "board.h"

void board_print_int(int value)
{
    char digits[12];
    char *p = digits + sizeof digits;
    /* (As unsigned, so that the most negative int has its digits too.) */
    unsigned int magnitude = value < 0 ? 0U - (unsigned int)value : (unsigned int)value;
    *--p = '\0';
    do {
        *--p = (char)('0' + magnitude % 10U);
        magnitude /= 10U;
    } while (magnitude != 0U);
    if (value < 0) {
        *--p = '-';
    }
    board_print(p);
}

void board_print_count(unsigned long long count)
{
    char digits[24];
    char *p = digits + sizeof digits;
    *--p = '\0';
    do {
        *--p = (char)('0' + (int)(count % 10U));
        count /= 10U;
    } while (count != 0U);
    board_print(p);
}
