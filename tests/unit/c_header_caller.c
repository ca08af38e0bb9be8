/* A C caller that reaches the function through the public header. */
#include "c_callers.h"

#include <dysize.h>

int dysize_via_c_header(int year)
{
    return dysize(year);
}
