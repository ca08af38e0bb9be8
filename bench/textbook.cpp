/*
 * Finds leap years by plain remainders: 1900 gives 365, 2000 gives 366.
 */
#include "contestants.h"

int textbook(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 366 : 365;
}
