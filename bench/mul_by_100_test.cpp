#include "contestants.h"

#include <cstdint>

// For years in -536870800..536870999 the shifted year is a multiple of 100
// exactly when its product with the inverse-like constant falls below the
// bound; a multiple of 100 is then leap when it is a multiple of 16 (being a
// multiple of 25, that makes it one of 400), any other year when of 4.
int mul_by_100_test(int year)
{
    const bool of_100 =
        42949673U * static_cast<std::uint32_t>(year + 536870800) < 42949669U;
    return (year & (of_100 ? 15 : 3)) == 0 ? 366 : 365;
}
