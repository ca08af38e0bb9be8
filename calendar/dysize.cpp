// dysize: days in a year of the proleptic Gregorian calendar.
//
// A year is a leap year when it is a multiple of 4, except that a multiple
// of 100 is one only when it is also a multiple of 400. The tests run from
// the cheapest and most decisive to the rarest: the two low bits settle three
// years in four without a division, the remainder by 100 is taken only for
// multiples of 4, and the remainder by 400 only for multiples of 100.
//
// Every int is a year. The low two bits of the two's-complement value are
// zero exactly for multiples of 4, negative ones included, and a truncated
// remainder by a positive constant is zero exactly for multiples of it, so
// no input needs negating or offsetting and none can overflow.

#include "dysize.h"

#ifdef DYSIZE_PROFILED
#include <cstdint>

// The platform profiler's entry hook, called first on every entry with the
// address of a counter word that belongs to the profiler. It is declared
// non-throwing so that calling it needs nothing from the C++ runtime.
extern "C" void mcount(std::uint32_t *word) noexcept;

namespace {
// Zero at load; only the profiler writes it, this module never looks at it.
std::uint32_t profiler_word;
}  // namespace
#endif

extern "C" int dysize(int year) DYSIZE_NOTHROW
{
#ifdef DYSIZE_PROFILED
    mcount(&profiler_word);  // before the year is looked at
#endif
    if ((static_cast<unsigned int>(year) & 3U) != 0U) {
        return 365;
    }
    if (year % 100 != 0) {
        return 366;
    }
    if (year % 400 != 0) {
        return 365;
    }
    return 366;
}
