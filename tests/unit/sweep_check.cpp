// The sweep's loop, in an object of its own that the program links just
// before the library's archive, on dysize's page (sweep_page.h).
#include "sweep_check.hpp"

#include <dysize.h>

#include "oracle.hpp"
#include "sweep_page.h"

#include <algorithm>
#include <cstdint>

// The oracle's days for 400 consecutive years from the span's first, which
// repeat for every later 400. Each block of 400 calls is checked at once
// (any difference sets a bit), and a block that differs is gone through
// again, year by year; so the loop costs little beyond the calls themselves,
// which under an emulator are most of the sweep's time.
DYSIZE_SWEEP_PAGE void check(const Span &span, Result &result)
{
    GregorianCounter oracle(span.first);
    int want[400];
    for (int &days : want) {
        days = oracle.days();
        oracle.next();
    }
    const auto count = static_cast<std::uint64_t>(span.last - span.first + 1);
    auto year = static_cast<std::uint32_t>(span.first);  // the int's bits, stepped without overflow
    for (std::uint64_t done = 0; done < count;) {
        const auto block = static_cast<std::uint32_t>(std::min<std::uint64_t>(400, count - done));
        int differs = 0;
        for (std::uint32_t k = 0; k < block; ++k) {
            differs |= dysize(static_cast<int>(year + k)) ^ want[k];
        }
        for (std::uint32_t k = 0; differs != 0 && k < block; ++k) {
            const int got = dysize(static_cast<int>(year + k));
            if (got != want[k] && result.wrong++ == 0) {
                result.first_wrong = span.first + static_cast<std::int64_t>(done + k);
                result.got = got;
                result.want = want[k];
            }
        }
        year += block;
        done += block;
    }
    result.checked += count;
}
