/*
 * Passes the year to dysize unchanged and returns its answer.
 */
#include "cal.h"

#include <dysize.h>

int cal_days(int year)
{
    return dysize(year);
}
