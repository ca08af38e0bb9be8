/* A dysize whose last step is a helper's, for fingerprint.planted: right
 * for every int, but the helper's instructions are not dysize's, so a
 * sweep of another build whose dysize has the same instructions proves
 * nothing of this helper. */
#include "dysize.h"

__attribute__((noinline)) static int multiple_of_400(int year)
{
    return year % 400 == 0;
}

int dysize(int year)
{
    if ((year & 3) != 0) {
        return 365;
    }
    if (year % 100 != 0) {
        return 366;
    }
    return multiple_of_400(year) ? 366 : 365;
}
