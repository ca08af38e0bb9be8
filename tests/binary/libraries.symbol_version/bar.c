/* A library of a user's that links -ldysize. */
#include <dysize.h>

int bar_days(int year);

int bar_days(int year)
{
    return dysize(year);
}
