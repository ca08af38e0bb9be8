/*
 * Every int year, against an oracle of this file's own, in C alone: for a
 * platform without a C++ runtime. The oracle counts each year's place in the
 * 4-, 100- and 400-year cycles and moves on one year at a time over the
 * first 400 of a thread's years, which repeat, so that it shares no
 * remainder with dysize. The years are split between as many
 * threads as the processors that the process may run on (its affinity). It prints the count of years and of
 * wrong answers, and the first wrong year of each thread, and exits 1 on
 * any.
 *
 * Another sweep may include this file to sweep another function of the same
 * type, SWEPT (the library's dysize by default), calling SWEEP_SET_UP(argc,
 * argv) first, SWEEP_THREAD_SET_UP() in each thread as it starts, and
 * SWEEP_CHECK(years) after, where it defines them: each returns 0, or the
 * program's exit status; the set-up may narrow the years (sweep_first,
 * sweep_years).
 */
#define _GNU_SOURCE /* sched_getaffinity */
#include <dysize.h>
#include "sweep_page.h"
#ifndef SWEPT
#define SWEPT dysize
#endif

#include <limits.h>
#include <sched.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

struct counter {
    int64_t in4, in100, in400; /* the year's place in each cycle */
};

static int64_t floor_mod(int64_t a, int64_t m)
{
    int64_t r = a % m;
    return r < 0 ? r + m : r;
}

static void start(struct counter *c, int64_t year)
{
    c->in4 = floor_mod(year, 4);
    c->in100 = floor_mod(year, 100);
    c->in400 = floor_mod(year, 400);
}

static int days(const struct counter *c)
{
    return c->in4 == 0 && (c->in100 != 0 || c->in400 == 0) ? 366 : 365;
}

static void next(struct counter *c)
{
    if (++c->in4 == 4) {
        c->in4 = 0;
    }
    if (++c->in100 == 100) {
        c->in100 = 0;
    }
    if (++c->in400 == 400) {
        c->in400 = 0;
    }
}

/* The years swept: every int. */
static int64_t sweep_first = INT_MIN;
static int64_t sweep_years = (int64_t)UINT32_MAX + 1;

struct part {
    int64_t first, last; /* the years of one thread */
    uint64_t wrong;
    int64_t first_wrong;
    int got; /* its answer */
    int unready; /* its SWEEP_THREAD_SET_UP's status, which stopped it */
};

/* (Its loop on the page of the code that it calls: sweep_page.h.) */
DYSIZE_SWEEP_PAGE static void *sweep(void *arg)
{
    struct part *p = arg;
#ifdef SWEEP_THREAD_SET_UP
    p->unready = SWEEP_THREAD_SET_UP();
    if (p->unready != 0) {
        return NULL;
    }
#endif
    /* The oracle's days for 400 years from the thread's first, which repeat
     * for every later 400. Each block of 400 calls is checked at once (any
     * difference sets a bit), and gone through year by year only where it
     * differs: the loop costs little beyond the calls, which under an
     * emulator are most of the sweep's time. */
    int want[400];
    struct counter c;
    int64_t y;
    int k;
    start(&c, p->first);
    for (k = 0; k < 400; ++k, next(&c)) {
        want[k] = days(&c);
    }
    for (y = p->first; y <= p->last; y += 400) {
        const int block = p->last - y + 1 < 400 ? (int)(p->last - y + 1) : 400;
        int differs = 0;
        for (k = 0; k < block; ++k) {
            differs |= SWEPT((int)(y + k)) ^ want[k];
        }
        for (k = 0; differs != 0 && k < block; ++k) {
            const int got = SWEPT((int)(y + k));
            if (got != want[k] && p->wrong++ == 0) {
                p->first_wrong = y + k;
                p->got = got;
            }
        }
    }
    return NULL;
}

int main(int argc, char **argv)
{
#ifdef SWEEP_SET_UP
    const int status = SWEEP_SET_UP(argc, argv);
    if (status != 0) {
        return status;
    }
#else
    (void)argc;
    (void)argv;
#endif
    long online = sysconf(_SC_NPROCESSORS_ONLN);
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0) {
        online = CPU_COUNT(&allowed);
    }
    int n = online > 0 && online < 256 ? (int)online : 1;
    const int64_t all = sweep_years;
    struct part *parts = calloc((size_t)n, sizeof *parts);
    pthread_t *threads = calloc((size_t)n, sizeof *threads);
    uint64_t wrong = 0;
    int unready = 0;
    int i;
    if (parts == NULL || threads == NULL) {
        return 2;
    }
    for (i = 0; i < n; ++i) {
        parts[i].first = sweep_first + all * i / n;
        parts[i].last = sweep_first + all * (i + 1) / n - 1;
        if (pthread_create(&threads[i], NULL, sweep, &parts[i]) != 0) {
            return 2;
        }
    }
    for (i = 0; i < n; ++i) {
        pthread_join(threads[i], NULL);
        if (parts[i].unready != 0) {
            unready = parts[i].unready;
        }
        wrong += parts[i].wrong;
        if (parts[i].wrong != 0) {
            printf("wrong from %lld on: dysize(%lld) = %d\n", (long long)parts[i].first_wrong,
                   (long long)parts[i].first_wrong, parts[i].got);
        }
    }
    printf("%lld years on %d threads, %llu wrong\n", (long long)all, n, (unsigned long long)wrong);
    free(parts);
    free(threads);
    if (unready != 0) {
        printf("a thread could not be set up to sweep: its years were not swept\n");
        return unready;
    }
#ifdef SWEEP_CHECK
    return wrong == 0 ? SWEEP_CHECK(all) : 1;
#else
    return wrong == 0 ? 0 : 1;
#endif
}
