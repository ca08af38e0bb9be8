/* A program profiled with gprof that calls dysize a known number of times,
   all from one function of its own, count_days. */
#include <dysize.h>

#include <stdio.h>
#include <stdlib.h>

long count_days(int first, int years);

long count_days(int first, int years)
{
    long days = 0;
    int i;
    for (i = 0; i < years; ++i) {
        days += dysize(first + i);
    }
    return days;
}

int main(int argc, char **argv)
{
    int years = argc > 1 ? (int)strtol(argv[1], NULL, 10) : 0;
    /* 400 Gregorian years have 146097 days. */
    printf("%ld\n", count_days(1601, years));
    return 0;
}
