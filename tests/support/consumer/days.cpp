/*
 * Prints each year and its days: 1900 gives 365, the others 366.
 */
#include <dysize.h>

#include <iostream>

int main()
{
    for (int year : {1900, 2000, 2024, -400}) {
        std::cout << year << ' ' << dysize(year) << '\n';
    }
}
