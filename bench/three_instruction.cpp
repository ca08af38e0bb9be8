#include "contestants.h"

#include <cstdint>

// Years 0..102499 only: one multiplication, a mask and a comparison.
int three_instruction(int year)
{
    return (static_cast<std::uint32_t>(year) * 1073750999U & 3221352463U) <= 126976U ? 366 : 365;
}
