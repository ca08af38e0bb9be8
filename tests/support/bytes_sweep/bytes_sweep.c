/*
 * Every int year through machine code taken out of a library's file, on a
 * Linux of the same processor: the library's platform (macOS, FreeBSD,
 * Android, Windows) need not be here, as the code asks nothing of it. The
 * sweep and its oracle are the C sweep's (tests/unit/c_sweep.c); the code
 * is the program's own function (swept_code.c, written by the build byte
 * for byte), called directly. A profiled library's code calls the
 * profiler's hook: the build assembles that call as a call of a veneer
 * (SWEPT_HOOKED), which counts in a counter of the calling thread's own,
 * and the sweep must count one call per year.
 *
 *   bytes_sweep_code [--near]
 *   bytes_sweep          (no code: exits 2, to show that it runs)
 *
 * --near: only the years from -100000 to 100000, for a check that must
 * fail fast.
 */
#define _GNU_SOURCE /* (as the C sweep, before any header) */
#include <stdatomic.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

static int set_up(int argc, char **argv);
static int check(int64_t years);
#define SWEEP_SET_UP set_up
#define SWEEP_CHECK check
#ifdef SWEPT_EMBEDDED
int swept_code(int year);
#define SWEPT swept_code
#else
/* (Never called: set_up stops first.) */
static int no_code(int year)
{
    return year;
}
#define SWEPT no_code
#endif
#ifdef SWEPT_HOOKED
static int take_counter(void);
#define SWEEP_THREAD_SET_UP take_counter
#endif
#include "../../unit/c_sweep.c"

#ifdef SWEPT_HOOKED
/* The hook's calls, a counter for each thread (a cache line each: one
 * counter for all would be fought over, slowly under an emulator most);
 * the veneer adds to the one that its thread's swept_counter points to. */
#define COUNTERS 256
struct count {
    _Alignas(64) long long calls;
};
static struct count counts[COUNTERS];
static atomic_int counters_taken;
_Thread_local long long *swept_counter;

/* A counter for the calling thread: 0, or 2 if the counters ran out. */
static int take_counter(void)
{
    const int taken = atomic_fetch_add(&counters_taken, 1);
    if (taken >= COUNTERS) {
        return 2;
    }
    swept_counter = &counts[taken].calls;
    return 0;
}
#endif

static int set_up(int argc, char **argv)
{
    if (argc > 1 && strcmp(argv[argc - 1], "--near") == 0) {
        sweep_first = -100000;
        sweep_years = 200001;
        --argc;
    }
#ifdef SWEPT_EMBEDDED
    if (argc != 1) {
        fprintf(stderr, "usage: bytes_sweep_code [--near]\n");
        return 2;
    }
#ifdef SWEPT_HOOKED
    printf("the code as this program's own function, called directly, the hook's call counted\n");
#else
    printf("the code as this program's own function, called directly\n");
#endif
    return 0;
#else
    fprintf(stderr, "bytes_sweep: no code: the build's DYSIZE_SWEPT_CODE gives it (bytes_sweep_code)\n");
    return 2;
#endif
}

static int check(int64_t years)
{
#ifdef SWEPT_HOOKED
    long long calls = 0;
    for (int i = 0; i < COUNTERS; ++i) {
        calls += counts[i].calls;
    }
    if (calls != years) {
        printf("the hook was called %lld times for %lld years: not once per call\n", calls, (long long)years);
        return 1;
    }
    printf("the hook was called once per call: %lld times\n", calls);
#else
    (void)years;
#endif
    return 0;
}
