/* A dysize that divides by hand, for libraries.no_division_planted: the
 * remainders by 100 and 400 come from a loop of shifts and subtractions,
 * with no divide instruction or division routine, and the rule is right
 * for every int. Straight-line code has no such loop. */
#include "dysize.h"

static volatile unsigned int hundred = 100, four_hundred = 400;

/* The remainder of |year| by d, by long division one bit at a time. */
static unsigned int remainder_of(int year, unsigned int d)
{
    unsigned int n = year < 0 ? 0U - (unsigned int)year : (unsigned int)year;
    unsigned int r = 0;
    for (int bit = 31; bit >= 0; bit--) {
        r = (r << 1) | ((n >> bit) & 1U);
        if (r >= d) {
            r -= d;
        }
    }
    return r;
}

int dysize(int year)
{
    if ((year & 3) != 0) {
        return 365;
    }
    return remainder_of(year, hundred) != 0 || remainder_of(year, four_hundred) == 0 ? 366 : 365;
}
