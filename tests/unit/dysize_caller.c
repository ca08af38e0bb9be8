/* Calls dysize, for fingerprint.planted's programs. */
#include "dysize.h"

int main(int argc, char **argv)
{
    (void)argv;
    return dysize(argc) == 365 ? 0 : 1;
}
