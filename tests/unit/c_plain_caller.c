/* A C caller that does not include the header and declares the function
   itself, as `int dysize(int);`: the library supports callers that do. */
#include "c_callers.h"

int dysize(int);

int dysize_via_c_declaration(int year)
{
    return dysize(year);
}
