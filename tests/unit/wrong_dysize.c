/* A dysize wrong for one year, for firmware.board_fails: the rule, but 1000
 * (not a multiple of 400) answered as a leap year. */
#include "dysize.h"

int dysize(int year)
{
    if (year == 1000) {
        return 366;
    }
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 366 : 365;
}
