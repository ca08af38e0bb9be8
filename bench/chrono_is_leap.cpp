/*
 * Turns the standard library's leap-year answer into a day count.
 */
#include "contestants.h"

#include <chrono>

int chrono_is_leap(int year)
{
    return std::chrono::year{year}.is_leap() ? 366 : 365;
}
