/* A dysize that calls the division routine ROUTINE by name, for the
 * routines that no division of C reaches with the compiler at hand. */
#include "dysize.h"

int dysize(int year)
{
    __asm__ volatile("rcall " ROUTINE ::: "memory");
    return 365 + (year & 1);
}
