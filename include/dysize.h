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
 * function built for call-graph profiling with gprof). The library exports
 * the plain C symbol dysize, in the version node DYSIZE_1.0 of its own, so
 * that a program or library linked with -ldysize binds to this library's
 * function, with or without link-time optimization; a definition in the
 * program itself, or preloaded, comes first, as ELF has it.
 */
#ifndef DYSIZE_H
#define DYSIZE_H

/*
 * A caller may declare the function itself too (`int dysize(int);`, in C++
 * with extern "C"): in C in either order; in C++ after the header, whose
 * declaration says noexcept: marked a system header, it lets compilers take
 * a later one without. Compiled alone it is no system header.
 */
#if (defined(__GNUC__) || defined(__clang__)) && __INCLUDE_LEVEL__ > 0
#pragma GCC system_header
#endif

/*
 * The declaration says what the function guarantees: in C++ it never
 * throws, and with GCC and clang it is `const`, its answer depending on the
 * year alone, so that a compiler may fold calls with the same year and move
 * them out of loops.
 */
#if defined(__cplusplus) && (__cplusplus >= 201103L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201103L))
#define DYSIZE_NOTHROW noexcept  /* (cl.exe holds __cplusplus back; _MSVC_LANG is its dialect) */
#elif defined(__cplusplus)
#define DYSIZE_NOTHROW throw()
#else
#define DYSIZE_NOTHROW
#endif

#if defined(__GNUC__) || defined(__clang__)
#define DYSIZE_CONST __attribute__((__const__))
#else
#define DYSIZE_CONST
#endif

/*
 * On Windows the function is __cdecl, the C default, named so that callers
 * built with another default (/Gz, /Gr, /Gv) link to it too; on x64 the
 * name changes nothing but that.
 */
#if defined(_WIN32) || defined(__CYGWIN__)
#define DYSIZE_CALL __cdecl
#else
#define DYSIZE_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

int DYSIZE_CALL dysize(int year) DYSIZE_NOTHROW DYSIZE_CONST;

#ifdef __cplusplus
}
#endif

#endif /* DYSIZE_H */
