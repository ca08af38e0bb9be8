// Every int, checked against the oracle, spread over the hardware threads.
//
// Under a sanitizer or valgrind (DYSIZE_SWEEP=boundaries) the 2^32 calls
// would take too long, so a sweep of the boundaries runs instead: every year
// near both ends of the range and near zero, which crosses multiples of 4, 100
// and 400 on both sides of each, plus a sparse stride over the whole range.
// The test says which sweep ran.
#include "sweep_check.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>
#ifndef DYSIZE_TEST_NO_THREADS
#include <mutex>
#include <thread>
#ifdef __linux__
#include <sched.h>
#endif
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define DYSIZE_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#define DYSIZE_TEST_SANITIZED 1
#endif
#endif

namespace {

std::vector<Span> full_sweep()
{
    // Many more pieces than threads, so that no thread is left waiting.
    constexpr std::int64_t pieces = 1024;
    constexpr std::int64_t size = (std::int64_t{1} << 32) / pieces;
    std::vector<Span> spans;
    for (std::int64_t i = 0; i < pieces; ++i) {
        const std::int64_t first = std::int64_t{INT_MIN} + (i * size);
        spans.push_back({first, first + size - 1});
    }
    return spans;
}

std::vector<Span> boundary_sweep()
{
    constexpr std::int64_t reach = 4000;
    std::vector<Span> spans = {
        {INT_MIN, INT_MIN + reach},
        {-reach, reach},
        {INT_MAX - reach, INT_MAX},
    };
    // One year in 999 983 (a prime, so every residue mod 400 turns up).
    constexpr std::int64_t stride = 999983;
    for (std::int64_t y = INT_MIN; y <= INT_MAX; y += stride) {
        spans.push_back({y, y});
    }
    return spans;
}

TEST(Sweep, EveryYearAgreesWithTheOracle)
{
    bool boundaries = false;
#ifdef DYSIZE_TEST_SANITIZED
    boundaries = true;
#endif
    const char *choice = std::getenv("DYSIZE_SWEEP");
    if (choice != nullptr && std::strcmp(choice, "boundaries") == 0) {
        boundaries = true;
    }
    const std::vector<Span> spans = boundaries ? boundary_sweep() : full_sweep();

#ifdef DYSIZE_TEST_NO_THREADS
    // (A platform without threads, WASI: one after the other.)
    const unsigned threads = 1;
    Result total;
    for (const Span &span : spans) {
        check(span, total);
    }
#else
    // As many threads as the processors that this process may run on (on
    // Linux its affinity, which taskset and CI's limits set), else as the
    // machine has.
    unsigned threads = std::max(1U, std::thread::hardware_concurrency());
#ifdef __linux__
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0) {
        threads = static_cast<unsigned>(CPU_COUNT(&allowed));
    }
#endif
    std::atomic<std::size_t> next{0};
    std::mutex merge;
    Result total;
    std::vector<std::thread> pool;
    pool.reserve(threads);
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            Result mine;
            for (std::size_t i = next++; i < spans.size(); i = next++) {
                check(spans[i], mine);
            }
            const std::lock_guard<std::mutex> lock(merge);
            total.checked += mine.checked;
            if (mine.wrong > 0 && (total.wrong == 0 || mine.first_wrong < total.first_wrong)) {
                total.first_wrong = mine.first_wrong;
                total.got = mine.got;
                total.want = mine.want;
            }
            total.wrong += mine.wrong;
        });
    }
    for (std::thread &t : pool) {
        t.join();
    }
#endif

    std::cout << "sweep: " << (boundaries ? "boundaries" : "full") << ", " << total.checked
              << " years on " << threads << " threads\n";
    if (!boundaries) {
        EXPECT_EQ(total.checked, std::uint64_t{1} << 32);
    }
    EXPECT_EQ(total.wrong, 0U) << "e.g. dysize(" << total.first_wrong << ") = " << total.got
                               << ", want " << total.want;
}

}  // namespace
