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
// divide). Let N be the width of unsigned int (32 on most targets, 16 on
// 8-bit AVR), and u the year converted to unsigned int, so that u and the
// year are equal modulo 2^N; every int lies in -2^(N-1)..2^(N-1)-1.
//
// - Multiple of 4: 4 divides 2^N, so the year is a multiple of 4 exactly
//   when u is, that is when its two low bits are zero.
// - Multiple of 100, for a multiple of 4: 4 and 25 have no common factor,
//   so it is a multiple of 100 exactly when it is a multiple of 25. Since 25
//   is odd it has an inverse I modulo 2^N (25 * I = 1), and x -> x * I is a
//   one-to-one map of the N-bit numbers onto themselves. The multiples of
//   25 among the ints are 25k for -Q <= k <= Q, where Q = floor(2^(N-1) / 25)
//   (25Q < 2^(N-1) < 25(Q + 1), so neither end of the range is one). For
//   them u * I = k, and u * I + Q = k + Q lies in 0..2Q. These 2Q + 1
//   multiples take up the 2Q + 1 numbers 0..2Q, so no other year lands
//   there: the year is a multiple of 25 exactly when u * I + Q <= 2Q, in
//   unsigned N-bit arithmetic. This is the truncated signed remainder's
//   answer for every int, the most negative one included.
// - Multiple of 400, for a multiple of 100: 400 = 16 * 25 with 16 and 25
//   without a common factor, so a multiple of 25 is a multiple of 400
//   exactly when it is a multiple of 16, that is when u's four low bits are
//   zero (16 divides 2^N, as 4 does).

#include "dysize.h"

// (No header is needed: the library also builds where the compiler has no
// C++ headers of its own, as for musl.)
namespace {

constexpr unsigned int all_ones = static_cast<unsigned int>(-1);  // 2^N - 1

// The inverse of an odd A modulo 2^N by Newton's iteration x <- x(2 - Ax):
// A is its own inverse modulo 8, and each step doubles the bits that are
// right: five steps make 96, more than any target's N (the assertion
// proves it).
constexpr unsigned int inverse_of(unsigned int a, unsigned int x, int steps)
{
    return steps == 0 ? x : inverse_of(a, x * (2U - a * x), steps - 1);
}

constexpr unsigned int inverse_of_25 = inverse_of(25U, 25U, 5);  // I
constexpr unsigned int multiples_of_25 = (all_ones >> 1) / 25U;  // Q, floor(2^(N-1) / 25)

static_assert(25U * inverse_of_25 == 1U, "I is the inverse of 25 modulo 2^N");
static_assert(25U * multiples_of_25 <= all_ones >> 1 && (all_ones >> 1) - 25U * multiples_of_25 < 25U,
              "Q is the largest k with 25k below 2^(N-1)");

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

#ifdef DYSIZE_PROFILED_CALLER
// The platform profiler's entry hook where it takes the address that the
// caller returns to (AArch64's), called first on every entry as gcc's -pg
// calls it, where the compiler's -pg does not pass that address.
extern "C" void DYSIZE_PROFILED_CALLER(void *caller) noexcept;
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
#ifdef DYSIZE_PROFILED_CALLER
    DYSIZE_PROFILED_CALLER(__builtin_return_address(0));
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
