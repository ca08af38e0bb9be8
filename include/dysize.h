/*
 * dysize: the number of days in a year of the proleptic Gregorian calendar.
 *
 *   int dysize(int year);
 *
 * Returns 366 when `year` is a leap year and 365 otherwise. The year is the
 * calendar year number itself (no base year is added), and every int is a
 * valid year: zero and negative years follow the same rule, so 0 is a leap
 * year. The function keeps no state, never fails, never touches errno, and
 * is thread-safe and async-signal-safe.
 *
 * Link with -ldysize (or the static libdysize.a; libdysize_p.a is the same
 * function built for call-graph profiling with gprof).
 */
#ifndef DYSIZE_H
#define DYSIZE_H

/*
 * The C library of some systems declares a function of the same name and
 * signature; in C++ it is marked non-throwing, so this declaration is marked
 * the same way for the two to agree.
 */
#if defined(__cplusplus) && __cplusplus >= 201103L
#define DYSIZE_NOTHROW noexcept
#elif defined(__cplusplus)
#define DYSIZE_NOTHROW throw()
#else
#define DYSIZE_NOTHROW
#endif

#ifdef __cplusplus
extern "C" {
#endif

int dysize(int year) DYSIZE_NOTHROW;

#ifdef __cplusplus
}
#endif

#endif /* DYSIZE_H */
