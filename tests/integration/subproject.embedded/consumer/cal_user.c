/*
 * Prints each year with cal_days' answer, calling dysize only through that library.
 */
#include <cal.h>
#include <stdio.h>

int main(void)
{
    static const int years[] = {1900, 2000, 2024, -400};
    size_t i;
    for (i = 0; i < sizeof years / sizeof years[0]; ++i) {
        printf("%d %d\n", years[i], cal_days(years[i]));
    }
    return 0;
}
