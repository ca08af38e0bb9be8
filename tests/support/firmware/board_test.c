/* What dysize answers, on the board: the years that decide each branch of
 * the rule, both ends of the int range and the years around zero, and a
 * stride over all 2^32 ints (built with DYSIZE_FULL_SWEEP, or where int has
 * 16 bits, every int). The oracle is the rule written with the remainders
 * of C's signed division, which the compiler may turn into calls of its
 * run-time library: the test may divide, the library may not. Each wrong
 * answer is printed with its year, and makes the exit status 1 (a count
 * could read as ctest's 77, skipped). The sweep prints how many years it
 * checked, which board_check.sh compares with what it should have been. */
#include <limits.h>

#include "board.h"
#include "dysize.h"

#if UINT_MAX == 0xFFFFU && !defined(DYSIZE_FULL_SWEEP)
#define DYSIZE_FULL_SWEEP
#endif

/* (The divisors are volatile, so that each remainder is a division on
 * every core, by its divide instruction or by the run-time library's
 * signed remainder: for a divisor that it knows, a compiler may emit a
 * widening multiply, whose routine, __umulsidi3, the LX106's libgcc of
 * Debian 13 lacks.) */
static volatile int four = 4, hundred = 100, four_hundred = 400;

static int oracle(int year)
{
    return year % four == 0 && (year % hundred != 0 || year % four_hundred == 0) ? 366 : 365;
}

static int failures;

static void expect(int year, int expected)
{
    int got = dysize(year);
    if (got != expected) {
        if (failures < 100) {
            ++failures;
        }
        board_print("FAIL  dysize(");
        board_print_int(year);
        board_print(") = ");
        board_print_int(got);
        board_print(", expected ");
        board_print_int(expected);
        board_print("\n");
    }
}

/* Every year from FIRST to LAST, against the oracle. */
static void expect_range(int first, int last)
{
    int year = first;
    for (;;) {
        expect(year, oracle(year));
        if (year == last) {
            break;
        }
        ++year;
    }
}

static const struct {
    int year, days;
} deciding[] = {
    {2024, 366}, {2023, 365}, {1900, 365}, {2000, 366}, {2100, 365}, {2400, 366},
    {0, 366}, {1, 365}, {-1, 365}, {4, 366}, {-4, 366}, {100, 365}, {-100, 365},
    {400, 366}, {-400, 366}, {-1900, 365}, {-2000, 366},
#if INT_MAX == 32767
    {INT_MAX, 365}, {INT_MAX - 3, 366}, {32400, 366}, {32700, 365},
    {INT_MIN, 366}, {INT_MIN + 1, 365}, {-32400, 366}, {-32700, 365},
#else
    {INT_MAX, 365}, {INT_MAX - 3, 366}, {2147483600, 366}, {2147483500, 365},
    {INT_MIN, 366}, {INT_MIN + 1, 365}, {-2147483600, 366}, {-2147483500, 365},
#endif
};

int main(void)
{
    unsigned int i;
    for (i = 0; i < sizeof deciding / sizeof deciding[0]; ++i) {
        expect(deciding[i].year, deciding[i].days);
    }
    expect_range(INT_MIN, INT_MIN + 1000);
    expect_range(-1000, 1000);
    expect_range(INT_MAX - 1000, INT_MAX);
#ifdef DYSIZE_FULL_SWEEP
    /* Every int, as its bits, from 0 round to UINT_MAX. */
    {
        unsigned int bits = 0U;
        unsigned long long steps = 0U;
        do {
            int year = (int)bits;
            expect(year, oracle(year));
            ++steps;
        } while (++bits != 0U);
        board_print("years in the sweep: ");
        board_print_count(steps);
        board_print(", every int\n");
    }
#else
    /* A prime stride, so that every residue modulo 400 comes round. */
    {
        unsigned int bits = 0U;
        unsigned long long steps = 0U;
        do {
            int year = (int)bits;
            expect(year, oracle(year));
            bits += 16381U;
            ++steps;
        } while (bits >= 16381U);
        board_print("years in the sweep: ");
        board_print_count(steps);
        board_print(", a stride of 16381\n");
    }
#endif
    if (failures == 0) {
        board_print("ok    every year checked\n");
    }
    board_exit(failures == 0 ? 0 : 1);
}
