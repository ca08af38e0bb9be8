/*
 * yeardays: prints each year with its number of days, one "YEAR DAYS" line
 * per year. The years come from the command line or, when there are none,
 * from standard input, one a line.
 *
 *   $ yeardays 1900 2000 2024
 *   1900 365
 *   2000 366
 *   2024 366
 *   $ seq 1900 2100 | yeardays
 *
 * A year is a whole number from -2147483648 to 2147483647. An argument or a
 * line that is not one is named on standard error (a line by its number) and
 * skipped, and the exit status is then 1. The text is quoted safely: control
 * characters and bytes that are not printable are escaped, and a long text
 * is cut, with a mark that says so. The exit status is 1 as well when the
 * input cannot be read (out of memory for a line included; what was printed
 * before stays) or the output cannot be written: it stops at the first
 * write that fails, and says why. -h or --help prints the usage; -- ends
 * the options, and an argument that starts with a minus sign and a digit is
 * a negative year.
 *
 * It is a program of standard C alone, for POSIX systems and Windows alike
 * (where standard input and output are text streams, lines end in CR LF):
 *   cc -std=c11 yeardays.c -ldysize
 */
#include <dysize.h>

#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char usage[] =
    "usage: yeardays [YEAR...]\n"
    "Prints each YEAR with its number of days in the proleptic Gregorian\n"
    "calendar; with no YEAR, reads the years from standard input, one a line.\n";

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

/* The most bytes of a rejected text that are quoted. */
enum { QUOTED_BYTES = 64 };

/* Writes TEXT (LENGTH bytes) to standard error between single quotes, each
   byte that is not printable ASCII, and the quote and backslash, escaped as
   in C, and at most QUOTED_BYTES of it, followed by a mark when it is cut. */
static void quote(const char *text, size_t length)
{
    size_t i;
    (void)fputc('\'', stderr);
    for (i = 0; i < length && i < QUOTED_BYTES; ++i) {
        const unsigned char c = (unsigned char)text[i];
        if (c == '\'' || c == '\\') {
            (void)fprintf(stderr, "\\%c", c);
        } else if (c == '\n') {
            (void)fputs("\\n", stderr);
        } else if (c == '\r') {
            (void)fputs("\\r", stderr);
        } else if (c == '\t') {
            (void)fputs("\\t", stderr);
        } else if (c < 0x20 || c > 0x7e) {
            (void)fprintf(stderr, "\\x%02x", c);
        } else {
            (void)fputc(c, stderr);
        }
    }
    (void)fputc('\'', stderr);
    if (length > QUOTED_BYTES) {
        (void)fprintf(stderr, "... (cut: %zu bytes in all)", length);
    }
}

static void not_a_year(const char *where, const char *text, size_t length)
{
    (void)fprintf(stderr, "yeardays: %s", where);
    quote(text, length);
    (void)fprintf(stderr, " is not a year: expected a whole number from %d to %d\n", INT_MIN, INT_MAX);
}

/* Prints YEAR with its day count; returns 0, or the error of a write that
   failed, now or before (a buffered write fails when the buffer goes out). */
static int put_year(int year)
{
    errno = 0;
    if (printf("%d %d\n", year, dysize(year)) < 0 || ferror(stdout)) {
        return errno != 0 ? errno : EIO;
    }
    return 0;
}

static int output_failed(int error)
{
    (void)fprintf(stderr, "yeardays: standard output: %s\n", strerror(error));
    return EXIT_FAILURE;
}

/* Reads the next line of IN, its newline included, into *LINE, which it
   grows as needed (from NULL and 0 at first) and ends with a NUL byte, and
   sets *LENGTH to the bytes read. Returns 1 when it read any byte, and 0 at
   the end of the input, on a read error, and when the line does not fit
   into memory (errno is then ENOMEM), none of which sets the end-of-file
   mark. */
static int get_line(char **line, size_t *size, size_t *length, FILE *in)
{
    size_t n = 0;
    int c;

    while ((c = getc(in)) != EOF) {
        if (n + 1 >= *size) { /* room for this byte and the NUL */
            const size_t grown = *size < 128 ? 128 : *size * 2;
            char *bigger = grown > *size ? realloc(*line, grown) : NULL;
            if (bigger == NULL) {
                errno = ENOMEM;
                return 0;
            }
            *line = bigger;
            *size = grown;
        }
        (*line)[n++] = (char)c;
        if (c == '\n') {
            break;
        }
    }
    if (n == 0) {
        return 0;
    }
    (*line)[n] = '\0';
    *length = n;
    return 1;
}

/* Answers each line of standard input; returns 1 when every line was a
   year, and 0 otherwise. It stops at the first write that fails, with its
   error in *WRITE_ERROR. */
static int read_years(int *write_error)
{
    char *line = NULL;
    size_t size = 0;
    unsigned long number = 0;
    int ok = 1;

    for (;;) {
        char where[40];
        int year;
        size_t length = 0;
        errno = 0;
        if (!get_line(&line, &size, &length, stdin)) {
            break;
        }
        ++number;
        if (length > 0 && line[length - 1] == '\n') {
            line[--length] = '\0';
        }
        /* A line with a NUL byte in it is not a year, whatever precedes it. */
        if (length == strlen(line) && parse_year(line, &year)) {
            *write_error = put_year(year);
            if (*write_error != 0) {
                break;
            }
            continue;
        }
        (void)snprintf(where, sizeof where, "line %lu: ", number);
        not_a_year(where, line, length);
        ok = 0;
    }
    /* get_line stops at the end of the input or at an error, and a line
       that does not fit into memory is an error that leaves no mark on the
       stream: anything but the end is a failure. */
    if (*write_error == 0 && (ferror(stdin) || !feof(stdin))) {
        const int error = errno != 0 ? errno : EIO;
        (void)fprintf(stderr, "yeardays: standard input, after line %lu: %s\n", number, strerror(error));
        ok = 0;
    }
    free(line);
    return ok;
}

int main(int argc, char **argv)
{
    int ok = 1;
    int first = 1;
    int write_error = 0;

    for (; first < argc; ++first) {
        const char *arg = argv[first];
        if (strcmp(arg, "--") == 0) {
            ++first;
            break;
        }
        if (strcmp(arg, "-h") == 0 || strcmp(arg, "--help") == 0) {
            errno = 0;
            if (fputs(usage, stdout) == EOF || fflush(stdout) != 0) {
                return output_failed(errno != 0 ? errno : EIO);
            }
            return EXIT_SUCCESS;
        }
        if (arg[0] != '-' || arg[1] == '\0' || (arg[1] >= '0' && arg[1] <= '9')) {
            break; /* a year, or what is meant as one */
        }
        (void)fprintf(stderr, "yeardays: unknown option '%s'\n%s", arg, usage);
        return 2;
    }

    if (first == argc) {
        ok = read_years(&write_error);
    }
    for (int i = first; i < argc && write_error == 0; ++i) {
        int year;
        if (parse_year(argv[i], &year)) {
            write_error = put_year(year);
        } else {
            not_a_year("", argv[i], strlen(argv[i]));
            ok = 0;
        }
    }
    if (write_error == 0) {
        errno = 0;
        if (fflush(stdout) != 0 || ferror(stdout)) {
            write_error = errno != 0 ? errno : EIO;
        }
    }
    if (write_error != 0) {
        return output_failed(write_error);
    }
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
