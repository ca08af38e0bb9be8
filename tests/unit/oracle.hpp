// The test oracle: the Gregorian rule counted out year by year, by a method
// that shares nothing with the library's. Within a run of consecutive years
// it tracks the year's position in the 4-, 100- and 400-year cycles (floor
// remainders, found once for the first year). A year that starts a 4-year
// cycle adds a day, one that starts a 100-year cycle takes it away again, and
// one that starts a 400-year cycle gives it back.
#ifndef DYSIZE_TESTS_ORACLE_HPP
#define DYSIZE_TESTS_ORACLE_HPP

#include <cstdint>

class GregorianCounter {
public:
    explicit GregorianCounter(std::int64_t year)
        : in4_(floor_mod(year, 4)), in100_(floor_mod(year, 100)), in400_(floor_mod(year, 400))
    {
    }

    // Days of the current year.
    [[nodiscard]] int days() const
    {
        return 365 + (in4_ == 0 ? 1 : 0) - (in100_ == 0 ? 1 : 0) + (in400_ == 0 ? 1 : 0);
    }

    // Moves on to the next year.
    void next()
    {
        in4_ = in4_ == 3 ? 0 : in4_ + 1;
        in100_ = in100_ == 99 ? 0 : in100_ + 1;
        in400_ = in400_ == 399 ? 0 : in400_ + 1;
    }

private:
    static int floor_mod(std::int64_t n, std::int64_t d)
    {
        const std::int64_t r = n % d;
        return static_cast<int>(r < 0 ? r + d : r);
    }

    int in4_;
    int in100_;
    int in400_;
};

#endif
