/* A dysize that divides, for libraries.no_division_planted and
 * firmware.division_faults: the rule written with remainders by divisors
 * that the compiler cannot know (they are volatile), so that it emits the
 * core's divide instruction, where the build gives it one. The remainders
 * are on the unlikely path, which the compiler puts after a label of its
 * own: a check must read the whole function, past its local labels. On a
 * core without division, the board must fault. */
#include "dysize.h"

static volatile int hundred = 100, four_hundred = 400;

int dysize(int year)
{
    if (__builtin_expect((year & 3) != 0, 1)) {
        return 365;
    }
    return year % hundred != 0 || year % four_hundred == 0 ? 366 : 365;
}
