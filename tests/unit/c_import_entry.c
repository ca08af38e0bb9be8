/* Linked to dysize.dll, the program calls dysize through the entry of its
   import table that the loader fills in with the DLL's export; declared
   dllimport, the function's address is that entry's value. */
#include "c_callers.h"

__declspec(dllimport) int dysize(int);

int (*dysize_import_entry(void))(int)
{
    return &dysize;
}
