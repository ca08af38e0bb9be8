// dysize against what a user would otherwise call, on the same streams of
// years. Each contestant is first checked against the tests' oracle over its
// valid range, so that none can win by being wrong.
//
//   dysize_bench [benchmark options]   the timings
//   dysize_bench --cycle=NAME          calls NAME over one 400-year cycle,
//                                      1000 times, for counting instructions
//   dysize_bench --contestants         lists NAME SYMBOL FIRST LAST, a line each
#include "contestants.h"

#include <dysize.h>

#include "oracle.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using Years = std::vector<int>;

template <int (*Contestant)(int)>
void measure(benchmark::State &state, const Years *years)
{
    for (auto _ : state) {
        unsigned sum = 0;
        for (int y : *years) {
            sum += static_cast<unsigned>(Contestant(y));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(years->size()));
}

// What a user might write at the call instead, seen by the compiler there.
int textbook_inline(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 366 : 365;
}

int chrono_inline(int year)
{
    return std::chrono::year{year}.is_leap() ? 366 : 365;
}

struct Contestant {
    const char *name;
    const char *symbol;  // "-" where the call is inlined: no function to count
    int (*call)(int);
    void (*measure)(benchmark::State &, const Years *);
    std::int64_t first;  // the years it is valid for
    std::int64_t last;
    bool answers;        // false for the floor, which only returns its argument
};

const Contestant contestants[] = {
    {.name = "dysize.so", .symbol = "dysize", .call = dysize, .measure = measure<dysize>,
     .first = INT_MIN, .last = INT_MAX, .answers = true},
    {.name = "dysize.a", .symbol = "dysize_from_archive", .call = dysize_from_archive, .measure = measure<dysize_from_archive>,
     .first = INT_MIN, .last = INT_MAX, .answers = true},
    {.name = "floor", .symbol = "floor_call", .call = floor_call, .measure = measure<floor_call>,
     .first = INT_MIN, .last = INT_MAX, .answers = false},
    {.name = "floor.so", .symbol = "floor_shared", .call = floor_shared, .measure = measure<floor_shared>,
     .first = INT_MIN, .last = INT_MAX, .answers = false},
    {.name = "textbook", .symbol = "textbook", .call = textbook, .measure = measure<textbook>,
     .first = INT_MIN, .last = INT_MAX, .answers = true},
    {.name = "chrono", .symbol = "chrono_is_leap", .call = chrono_is_leap, .measure = measure<chrono_is_leap>,
     .first = -32767, .last = 32767, .answers = true},
    {.name = "mul100", .symbol = "mul_by_100_test", .call = mul_by_100_test, .measure = measure<mul_by_100_test>,
     .first = -536870800, .last = 536870999, .answers = true},
    {.name = "three_insn", .symbol = "three_instruction", .call = three_instruction, .measure = measure<three_instruction>,
     .first = 0, .last = 102499, .answers = true},
    {.name = "dysize.a+lto", .symbol = "-", .call = dysize_lto, .measure = measure<dysize_lto>,
     .first = INT_MIN, .last = INT_MAX, .answers = true},
    {.name = "textbook.inline", .symbol = "-", .call = textbook_inline, .measure = measure<textbook_inline>,
     .first = INT_MIN, .last = INT_MAX, .answers = true},
    {.name = "chrono.inline", .symbol = "-", .call = chrono_inline, .measure = measure<chrono_inline>,
     .first = -32767, .last = 32767, .answers = true},
};

struct Stream {
    const char *name;
    Years years;
};

// The same arrays for every contestant. All but the random 32-bit years lie
// in every contestant's range.
std::vector<Stream> streams()
{
    // A million years: too many for a branch predictor to learn the random
    // streams by heart as the benchmark replays them, few enough for the cache.
    constexpr std::size_t n = std::size_t{1} << 20;
    // A fixed seed: the same years on every run and every machine.
    std::mt19937 rng(20261230);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
    const auto random = [&](std::int64_t first, std::int64_t last, int step) {
        std::uniform_int_distribution<std::int64_t> pick(first / step, last / step);
        Years years(n);
        std::ranges::generate(years, [&] { return static_cast<int>(pick(rng) * step); });
        return years;
    };
    // Runs of 30000 consecutive years from 2000, within every range.
    Years consecutive(n);
    for (std::size_t i = 0; i < n; ++i) {
        consecutive[i] = 2000 + static_cast<int>(i % 30000);
    }
    return {
        {.name = "consecutive", .years = consecutive},
        {.name = "random32", .years = random(INT_MIN, INT_MAX, 1)},
        {.name = "random1900_2100", .years = random(1900, 2100, 1)},
        {.name = "multiples4", .years = random(0, 32767, 4)},
        {.name = "multiples100", .years = random(0, 32767, 100)},
    };
}

bool covers(const Contestant &c, const Years &years)
{
    return std::ranges::all_of(years, [&](int y) { return y >= c.first && y <= c.last; });
}

// Whole ranges up to a million years; beyond that, both ends, around zero
// and a stride across. The floors give no answer to check.
bool agrees_with_oracle(const Contestant &c)
{
    if (!c.answers) {
        return true;
    }
    const auto check = [&](std::int64_t first, std::int64_t last) {
        first = std::max(first, c.first);
        last = std::min(last, c.last);
        GregorianCounter oracle(first);
        for (std::int64_t y = first; y <= last; ++y, oracle.next()) {
            if (c.call(static_cast<int>(y)) != oracle.days()) {
                (void)std::fprintf(stderr, "%s(%lld) is wrong\n", c.name, static_cast<long long>(y));
                return false;
            }
        }
        return true;
    };
    constexpr std::int64_t reach = 500000;
    if (c.last - c.first <= 2 * reach) {
        return check(c.first, c.last);
    }
    bool ok = check(c.first, c.first + reach) && check(-reach, reach) && check(c.last - reach, c.last);
    for (std::int64_t y = c.first; ok && y <= c.last; y += 9973) {
        ok = check(y, y);
    }
    return ok;
}

int cycle(const char *name)
{
    const auto *c = std::ranges::find_if(
        contestants, [&](const Contestant &k) { return std::strcmp(k.name, name) == 0; });
    if (c == std::end(contestants)) {
        (void)std::fprintf(stderr, "dysize_bench: no contestant %s\n", name);
        return 2;
    }
    unsigned sum = 0;
    for (int round = 0; round < 1000; ++round) {
        for (int y = 2000; y < 2400; ++y) {
            sum += static_cast<unsigned>(c->call(y));
        }
    }
    std::printf("%u\n", sum);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strncmp(argv[1], "--cycle=", 8) == 0) {
        return cycle(argv[1] + 8);
    }
    if (argc == 2 && std::strcmp(argv[1], "--contestants") == 0) {
        for (const Contestant &c : contestants) {
            std::printf("%s %s %lld %lld\n", c.name, c.symbol, static_cast<long long>(c.first),
                        static_cast<long long>(c.last));
        }
        return 0;
    }
    if (!std::ranges::all_of(contestants, agrees_with_oracle)) {
        return 1;
    }
    static const std::vector<Stream> all = streams();
    for (const Stream &s : all) {
        for (const Contestant &c : contestants) {
            if (covers(c, s.years)) {
                // Google Benchmark before 1.8 takes the name as a C string only.
                // NOLINTNEXTLINE(readability-redundant-string-cstr)
                benchmark::RegisterBenchmark((std::string(c.name) + "/" + s.name).c_str(),
                                             c.measure, &s.years);
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
