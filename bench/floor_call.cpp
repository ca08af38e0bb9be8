/*
 * Hands its argument straight back, so timing it measures call overhead.
 */
#include "contestants.h"

int floor_call(int year)
{
    return year;
}
