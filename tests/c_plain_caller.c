/* A C caller that does not include the header and declares the function
   itself, the way code written against other systems' libraries does. */
#include "c_callers.h"

int dysize(int);

int dysize_via_c_declaration(int year)
{
    return dysize(year);
}
