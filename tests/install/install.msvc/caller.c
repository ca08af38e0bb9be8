/*
 * A program of Microsoft's ABI that calls dysize, compiled as C (/TC) and
 * as C++ (/TP) by clang-cl and linked by lld-link with their defaults. It
 * has an entry point of its own, so that it needs no C runtime's start-up
 * code: the test links it with /entry:mainCRTStartup /nodefaultlib. With a
 * C runtime (DYSIZE_TEST_PRINTF, where wine's import library of ucrtbase.dll
 * allows it) it prints each year and its days; without one it only says,
 * in its exit status, how many answers were wrong.
 */
#include <dysize.h>
#ifdef DYSIZE_TEST_PRINTF
#include <stdio.h>
#endif

#ifdef __cplusplus
static_assert(noexcept(dysize(0)), "the header says that dysize never throws");
#endif

static const struct {
    int year;
    int days;
} cases[] = {{1900, 365}, {2000, 366}, {2024, 366}, {-400, 366}, {2100, 365}, {2023, 365}};

/* (__cdecl, as the linker's /entry names it, whatever the default.) */
#ifdef __cplusplus
extern "C"
#endif
int __cdecl mainCRTStartup(void)
{
    int wrong = 0;
    unsigned int i;
    for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const int days = dysize(cases[i].year);
        if (days != cases[i].days) {
            ++wrong;
        }
#ifdef DYSIZE_TEST_PRINTF
        printf("%d %d\n", cases[i].year, days);
#endif
    }
    return wrong;
}
