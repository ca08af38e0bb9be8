/*
 * Does no work, leaving only the cost of a cross-library call.
 */
#include "contestants.h"

int floor_shared(int year)
{
    return year;
}
