// Behaviour of dysize as its callers see it: the answers that matter, from
// C++ and from C, errno, many threads at once, and which dysize is called.
#include <dysize.h>

#include "c_callers.h"
#include "oracle.hpp"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#elif !defined(__wasm__)
#include <dlfcn.h>
#endif

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>
#ifndef DYSIZE_TEST_NO_THREADS
#include <thread>
#endif

namespace {

struct Case {
    int year;
    int days;
};

// The years that decide each step of the rule, on both sides of zero and at
// both ends of the range.
constexpr Case cases[] = {
    {0, 366},                              // zero is a multiple of 400
    {1, 365}, {2, 365}, {3, 365}, {97, 365},
    {4, 366}, {96, 366}, {1996, 366}, {2024, 366},
    {100, 365}, {200, 365}, {300, 365}, {500, 365}, {1900, 365}, {2100, 365},
    {400, 366}, {800, 366}, {1600, 366}, {2000, 366},
    {-1, 365}, {-2, 365}, {-3, 365}, {-97, 365},
    {-4, 366}, {-96, 366},
    {-100, 365}, {-200, 365}, {-300, 365}, // remainders by 400 are negative
    {-400, 366}, {-800, 366},
    {INT_MIN, 366},                        // a multiple of 4, not of 100
    {INT_MIN + 1, 365}, {INT_MIN + 4, 366},
    {-2147483600, 366}, {-2147483500, 365}, // outermost multiples of 400, of 100
    {INT_MAX, 365},                        // odd
    {INT_MAX - 3, 366},
    {2147483600, 366}, {2147483500, 365},
};

TEST(Dysize, AnswersTheDecidingYears)
{
    for (const Case &c : cases) {
        EXPECT_EQ(dysize(c.year), c.days) << "dysize(" << c.year << ")";
    }
}

TEST(Dysize, AnswersCallersWrittenInC)
{
    for (const Case &c : cases) {
        EXPECT_EQ(dysize_via_c_header(c.year), c.days) << "C, header: dysize(" << c.year << ")";
        EXPECT_EQ(dysize_via_c_declaration(c.year), c.days)
            << "C, own declaration: dysize(" << c.year << ")";
    }
}

// The header tells the compiler that dysize touches no memory, so the compiler
// may take errno as unchanged across a call made through it; the calls here
// go through a declaration that promises nothing, so errno is read afresh.
TEST(Dysize, LeavesErrnoAlone)
{
    constexpr int sentinel = 12345;
    for (const Case &c : cases) {
        errno = sentinel;
        const int days = dysize_via_c_declaration(c.year);
        EXPECT_EQ(errno, sentinel) << "dysize(" << c.year << ") changed errno";
        EXPECT_EQ(days, c.days);
    }
}

TEST(Dysize, ManyThreadsAtOnceGetTheRightAnswers)
{
#ifdef DYSIZE_TEST_NO_THREADS
    GTEST_SKIP() << "left out: the platform (WASI) has no threads";
#else
    constexpr int threads = 32;
    constexpr std::int64_t years_each = 100000;
    std::atomic<bool> go{false};
    std::atomic<std::int64_t> wrong{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        // Each thread takes its own stretch, spread over the whole range.
        const std::int64_t first = INT_MIN + (t * (std::int64_t{UINT32_MAX} / threads));
        pool.emplace_back([first, &go, &wrong] {
            while (!go.load()) {
                std::this_thread::yield();
            }
            GregorianCounter oracle(first);
            for (std::int64_t y = first; y < first + years_each; ++y, oracle.next()) {
                if (dysize(static_cast<int>(y)) != oracle.days()) {
                    wrong.fetch_add(1);
                }
            }
        });
    }
    go.store(true);
    for (std::thread &t : pool) {
        t.join();
    }
    EXPECT_EQ(wrong.load(), 0) << "wrong answers among " << threads * years_each << " calls";
#endif
}

#ifdef _WIN32
// A file name in one spelling: wine names a file of the host's tree as
// Z:\DIR\FILE, the build as /DIR/FILE; Windows' names ignore case.
std::string plain_name(std::string name)
{
    std::replace(name.begin(), name.end(), '\\', '/');
    if (name.size() > 2 && name[1] == ':') {
        name.erase(0, 2);
    }
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// The file of the module (the program or a DLL) that holds ADDRESS.
std::string module_file(const void *address)
{
    HMODULE module = nullptr;
    if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                               GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           static_cast<LPCSTR>(address), &module) == 0) {
        return "no module";
    }
    char name[MAX_PATH];
    const DWORD length = GetModuleFileNameA(module, name, sizeof name);
    return plain_name(std::string(name, length));
}

// The dysize that the calls above reach is the one built here: linked to
// the DLL, a call goes through the program's import table, whose entry
// (dysize_import_entry) is the dysize that dysize.dll exports; linked to
// the archive, dysize lies in the program itself.
TEST(Linkage, DysizeIsThisProjects)
{
#ifdef DYSIZE_TEST_DLL
    const void *target = reinterpret_cast<const void *>(dysize_import_entry());
    EXPECT_EQ(module_file(target), plain_name(DYSIZE_EXPECTED_OBJECT))
        << "the import table's dysize is in " << module_file(target);
    const HMODULE dll = GetModuleHandleA("dysize.dll");
    ASSERT_NE(dll, nullptr) << "dysize.dll is not loaded";
    EXPECT_EQ(reinterpret_cast<const void *>(GetProcAddress(dll, "dysize")), target)
        << "the import table's dysize is not dysize.dll's export";
#else
    char program[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, program, sizeof program);
    EXPECT_EQ(module_file(reinterpret_cast<const void *>(&dysize)),
              plain_name(std::string(program, length)));
    EXPECT_EQ(GetModuleHandleA("dysize.dll"), nullptr) << "dysize.dll is loaded";
#endif
}
#elif defined(__wasm__)
TEST(Linkage, DysizeIsThisProjects)
{
    GTEST_SKIP() << "left out: a wasm program is one module, linked with the archive alone";
}
#else
std::string real_path(const char *path)
{
    char *resolved = realpath(path, nullptr);
    std::string result = resolved != nullptr ? resolved : std::string("unresolvable: ") + path;
    std::free(resolved);  // realpath allocates with malloc
    return result;
}

// The dysize that the calls above reach is the one built here: checked with
// dladdr, it lies in the shared library that the test links, or in the test
// program itself when it links the archive.
TEST(Linkage, DysizeIsThisProjects)
{
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void *>(&dysize), &info), 0);
    ASSERT_NE(info.dli_fname, nullptr);
    EXPECT_EQ(real_path(info.dli_fname), real_path(DYSIZE_EXPECTED_OBJECT))
        << "dysize resolves to " << info.dli_fname;
}
#endif

}  // namespace
