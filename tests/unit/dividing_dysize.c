/* A dysize that divides, for firmware.division_faults: the rule written with
 * remainders by divisors that the compiler cannot know (they are volatile),
 * so that it emits the core's divide instruction, where the build gives it
 * one. On a core without division, the board must fault. */
#include "dysize.h"

static volatile int four = 4, hundred = 100, four_hundred = 400;

int dysize(int year)
{
    return year % four == 0 && (year % hundred != 0 || year % four_hundred == 0) ? 366 : 365;
}
