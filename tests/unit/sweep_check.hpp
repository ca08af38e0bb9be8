// One piece of the sweep of every int (sweep_test.cpp): its years, and what
// it found.
#ifndef DYSIZE_TESTS_SWEEP_CHECK_HPP
#define DYSIZE_TESTS_SWEEP_CHECK_HPP

#include <cstdint>

struct Span {
    std::int64_t first;
    std::int64_t last;  // inclusive
};

struct Result {
    std::uint64_t checked = 0;
    std::uint64_t wrong = 0;
    std::int64_t first_wrong = 0;
    int got = 0;
    int want = 0;
};

// Checks dysize for every year of SPAN against the oracle, adding to RESULT.
void check(const Span &span, Result &result);

#endif
