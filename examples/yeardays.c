/*
 * yeardays: prints each year given on the command line with its number of
 * days, one "YEAR DAYS" line per year.
 *
 *   $ yeardays 1900 2000 2024
 *   1900 365
 *   2000 366
 *   2024 366
 *
 * An argument that is not a whole number from -2147483648 to 2147483647 is
 * reported on stderr and skipped; the exit status is then 1.
 */
#include <dysize.h>

#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>

/* Reads a decimal int: an optional sign, then digits, and nothing else. */
static int parse_year(const char *text, int *year)
{
    char *end = NULL;
    long value;

    if (!((text[0] >= '0' && text[0] <= '9') ||
          ((text[0] == '-' || text[0] == '+') && text[1] >= '0' && text[1] <= '9'))) {
        return 0;
    }
    errno = 0;
    value = strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) {
        return 0;
    }
    *year = (int)value;
    return 1;
}

int main(int argc, char **argv)
{
    int status = EXIT_SUCCESS;
    int i;

    if (argc < 2) {
        (void)fprintf(stderr, "usage: yeardays YEAR...\n");
        return 2;
    }
    for (i = 1; i < argc; ++i) {
        int year;
        if (parse_year(argv[i], &year)) {
            printf("%d %d\n", year, dysize(year));
        } else {
            (void)fprintf(stderr, "yeardays: '%s' is not a year: expected a whole number "
                            "from %d to %d\n", argv[i], INT_MIN, INT_MAX);
            status = EXIT_FAILURE;
        }
    }
    return fflush(stdout) == 0 ? status : EXIT_FAILURE;
}
