// The profiled dysize against a profiler hook of the test's own, where dysize
// calls the hook itself (x86): one hook call per call, always with the same
// word, which is the profiler's to use, in every thread. Elsewhere the compiler's -pg calls
// the platform's hook, which C cannot stand in for; gprof counts the calls
// there. And everywhere, the same answers as the plain shared library.
#include <dysize.h>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <atomic>
#include <climits>
#include <cstdint>
#include <memory>
#include <mutex>
#include <numeric>
#include <set>
#include <thread>
#include <type_traits>
#include <vector>

#ifdef DYSIZE_HOOK_IN_SOURCE
namespace {
struct HookLog {
    long calls = 0;
    const std::uint32_t *word = nullptr;
    bool same_word = true;
    std::uint32_t word_at_first_call = 0xFFFFFFFFU;
    std::set<const std::uint32_t *> words;  // since the last clear
};
HookLog hook_log;
std::mutex hook_mutex;  // the hook may be called from many threads at once
}  // namespace

// Stands in for the platform profiler: records each call and counts in the
// word it is handed, as a profiler may.
extern "C" void mcount(std::uint32_t *word) noexcept
{
    const std::lock_guard<std::mutex> lock(hook_mutex);
    hook_log.words.insert(word);
    if (hook_log.calls == 0) {
        hook_log.word = word;
        hook_log.word_at_first_call = *word;
    } else if (word != hook_log.word) {
        hook_log.same_word = false;
    }
    ++hook_log.calls;
    ++*word;
}
#endif

namespace {

// The years of every branch: not a multiple of 4, of 4 but not 100, of 100
// but not 400, of 400; near zero and at both ends.
std::vector<int> branch_years()
{
    std::vector<int> years;
    for (int y = -2000; y <= 2000; ++y) {
        years.push_back(y);
    }
    for (int i = 0; i <= 1000; ++i) {
        years.push_back(INT_MIN + i);
        years.push_back(INT_MAX - i);
    }
    return years;
}

TEST(Profiled, CallsTheHookOncePerCallWithTheProfilersWord)
{
#ifndef DYSIZE_HOOK_IN_SOURCE
    GTEST_SKIP() << "on this processor -pg calls the profiler's hook; profiled.gprof counts the calls";
#else
    const std::vector<int> years = branch_years();
    const long before = hook_log.calls;  // any earlier test's calls
    // The header declares dysize const, which lets the compiler drop calls
    // whose answer goes unused and merge calls with the same year: each year
    // here is a different one, and every answer is used.
    const long days = std::accumulate(years.begin(), years.end(), 0L,
                                      [](long sum, int y) { return sum + dysize(y); });
    EXPECT_GT(days, 0);
    const long n = static_cast<long>(years.size());
    EXPECT_EQ(hook_log.calls - before, n);
    EXPECT_TRUE(hook_log.same_word) << "the hook was handed more than one address";
    EXPECT_EQ(hook_log.word_at_first_call, 0U) << "the word is not zero at load";
    ASSERT_NE(hook_log.word, nullptr);
    EXPECT_EQ(*hook_log.word, static_cast<std::uint32_t>(hook_log.calls))
        << "the hook's counting was lost";
#endif
}

// The word is the process's, one for all threads: threads that are all
// alive at once (so that no thread's storage is reused by another's) and
// each call dysize hand the hook the one word that a single thread does.
TEST(Profiled, HandsTheHookOneWordInEveryThread)
{
#ifndef DYSIZE_HOOK_IN_SOURCE
    GTEST_SKIP() << "on this processor -pg calls the profiler's hook; profiled.gprof counts the calls";
#else
    ASSERT_EQ(dysize(2024), 366);  // (the word of this thread)
    const std::uint32_t *word = nullptr;
    {
        const std::lock_guard<std::mutex> lock(hook_mutex);
        word = hook_log.word;
        hook_log.words.clear();
    }
    constexpr int threads = 8;
    constexpr int years_each = 1000;
    std::atomic<int> started{0};
    std::atomic<int> finished{0};
    std::vector<long> days(threads, 0);
    std::vector<std::thread> pool;
    pool.reserve(threads);
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            started.fetch_add(1);
            while (started.load() < threads) {
                std::this_thread::yield();
            }
            for (int y = t * years_each; y < (t + 1) * years_each; ++y) {
                days[static_cast<std::size_t>(t)] += dysize(y);
            }
            finished.fetch_add(1);
            while (finished.load() < threads) {  // alive until every thread has called
                std::this_thread::yield();
            }
        });
    }
    for (std::thread &thread : pool) {
        thread.join();
    }
    for (int t = 0; t < threads; ++t) {
        EXPECT_GE(days[static_cast<std::size_t>(t)], 365L * years_each) << "thread " << t;
    }
    const std::lock_guard<std::mutex> lock(hook_mutex);
    EXPECT_EQ(hook_log.words.size(), 1U) << "the threads handed the hook " << hook_log.words.size()
                                         << " different words";
    EXPECT_EQ(hook_log.words.count(word), 1U) << "the threads' word is not the one of the main thread";
#endif
}

using Fn = int (*)(int);

#ifdef _WIN32
// The plain dysize, from the DLL beside the program.
TEST(Profiled, AnswersAsThePlainLibrary)
{
    const std::unique_ptr<std::remove_pointer_t<HMODULE>, BOOL (WINAPI *)(HMODULE)> plain_library(
        LoadLibraryA(DYSIZE_PLAIN_LIBRARY), FreeLibrary);
    ASSERT_NE(plain_library, nullptr) << "LoadLibrary: error " << GetLastError();
    const auto plain = reinterpret_cast<Fn>(
        reinterpret_cast<void *>(GetProcAddress(plain_library.get(), "dysize")));
    ASSERT_NE(plain, nullptr) << "GetProcAddress: error " << GetLastError();
#else
TEST(Profiled, AnswersAsThePlainLibrary)
{
    const std::unique_ptr<void, int (*)(void *)> plain_library(
        dlopen(DYSIZE_PLAIN_LIBRARY, RTLD_NOW | RTLD_LOCAL), dlclose);
    ASSERT_NE(plain_library, nullptr) << dlerror();
    const auto plain = reinterpret_cast<Fn>(dlsym(plain_library.get(), "dysize"));
    ASSERT_NE(plain, nullptr) << dlerror();
#endif
    ASSERT_NE(plain, &dysize) << "found the profiled dysize, not the plain one";
    for (int y : branch_years()) {
        EXPECT_EQ(dysize(y), plain(y)) << "year " << y;
    }
}

}  // namespace
