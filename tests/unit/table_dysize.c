/* A dysize that reads a table, for fingerprint.planted: right for every
 * int, but its answer is in data that no fingerprint of its instructions
 * holds. */
#include "dysize.h"

static const int by_last_two_bits[4] = {366, 365, 365, 365};

int dysize(int year)
{
    if (year % 100 == 0 && year % 400 != 0) {
        return 365;
    }
    return by_last_two_bits[year & 3];
}
