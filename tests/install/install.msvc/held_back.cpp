// cl.exe says __cplusplus is 199711L, whatever the dialect, unless it is
// given /Zc:__cplusplus; _MSVC_LANG holds the dialect. clang-cl says the
// dialect itself, so this file holds __cplusplus back as cl.exe does. The
// header must still take C++11's noexcept (from _MSVC_LANG) and not fall
// back to throw(), which cl.exe warns of from C++17 on (C5040), in any
// header: cl.exe knows no system header pragma (here clang's -Wdeprecated,
// with -Wsystem-headers).
#pragma clang diagnostic ignored "-Wbuiltin-macro-redefined"
#undef __cplusplus
#define __cplusplus 199711L
#include <dysize.h>

static_assert(_MSVC_LANG >= 201703L, "compiled as C++17");
static_assert(noexcept(dysize(0)), "dysize never throws");
