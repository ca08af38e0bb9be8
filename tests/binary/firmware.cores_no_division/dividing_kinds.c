/* One division of the kind that TYPE and OP (/ or %) give, by a divisor
 * that the compiler cannot know (it is volatile), for the check that finds
 * divisions: on a core without a divide instruction each kind is a call of
 * its own run-time routine. */
#include "dysize.h"

static volatile TYPE divisor = 100;

int dysize(int year)
{
    return 365 + (int)(((TYPE)year OP divisor) & 1);
}
