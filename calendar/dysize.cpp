// dysize: days in a year of the proleptic Gregorian calendar.
//
// A year is a leap year when it is a multiple of 4, except that a multiple
// of 100 is one only when it is also a multiple of 400. The tests run from
// the cheapest and most decisive to the rarest: the two low bits settle three
// years in four, the test for 100 is made only for multiples of 4, and the
// test for 400 only for multiples of 100.
//
// Every int is a year, and no test divides, whatever the compiler, its
// options or the processor (many have no division instruction, and a
// compiler that does not optimize, or optimizes for size, would otherwise
// divide). Let u be the year's two's-complement bits read as an unsigned
// 32-bit number, so that u and the year are equal modulo 2^32.
//
// - Multiple of 4: 4 divides 2^32, so the year is a multiple of 4 exactly
//   when u is, that is when its two low bits are zero.
// - Multiple of 100, for a multiple of 4: 4 and 25 have no common factor,
//   so it is a multiple of 100 exactly when it is a multiple of 25. Since 25
//   is odd it has an inverse I modulo 2^32 (25 * I = 1), and x -> x * I is a
//   one-to-one map of the 32-bit numbers onto themselves. The multiples of
//   25 among the ints are 25k for -Q <= k <= Q, where Q = floor(2^31 / 25)
//   (25Q < 2^31 < 25(Q + 1), so neither end of the range is one). For them
//   u * I = k, and u * I + Q = k + Q lies in 0..2Q. These 2Q + 1 multiples
//   take up the 2Q + 1 numbers 0..2Q, so no other year lands there: the year
//   is a multiple of 25 exactly when u * I + Q <= 2Q, in unsigned 32-bit
//   arithmetic. This is the truncated signed remainder's answer for every
//   int, the most negative one included.
// - Multiple of 400, for a multiple of 100: 400 = 16 * 25 with 16 and 25
//   without a common factor, so a multiple of 25 is a multiple of 400
//   exactly when it is a multiple of 16, that is when u's four low bits are
//   zero (16 divides 2^32, as 4 does).

#include "dysize.h"

// (No header is needed: the library also builds where the compiler has no
// C++ headers of its own, as for musl.)
namespace {

static_assert(static_cast<unsigned int>(-1) == 0xFFFFFFFFU, "unsigned int has 32 bits");

constexpr unsigned int inverse_of_25 = 0xC28F5C29U;  // I
constexpr unsigned int multiples_of_25 = 85899345U;  // Q, floor(2^31 / 25)

static_assert(25U * inverse_of_25 == 1U, "I is the inverse of 25 modulo 2^32");
static_assert(25LL * multiples_of_25 < (1LL << 31) && 25LL * (multiples_of_25 + 1) > (1LL << 31),
              "Q is the largest k with 25k an int");

}  // namespace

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

#if defined(_WIN32) && defined(__i386__) && defined(__GNUC__) && !defined(__clang__)
// 32-bit Windows: the object registers no exception handler, and says so
// as Microsoft's compilers do, with the absolute symbol @feat.00 whose bit 0
// is set, so that programs linked with /SAFESEH (link.exe's and lld-link's
// default there) may take it in. GCC does not mark its objects; clang does.
__asm__(".set @feat.00, 1");
#endif

extern "C" int DYSIZE_CALL dysize(int year) DYSIZE_NOTHROW
{
#ifdef DYSIZE_PROFILED
    mcount(&profiler_word);  // before the year is looked at
#endif
    const auto u = static_cast<unsigned int>(year);
    if ((u & 3U) != 0U) {
        return 365;  // not a multiple of 4
    }
    if (u * inverse_of_25 + multiples_of_25 > 2U * multiples_of_25) {
        return 366;  // a multiple of 4, not of 100
    }
    if ((u & 15U) != 0U) {
        return 365;  // a multiple of 100, not of 400
    }
    return 366;
}
