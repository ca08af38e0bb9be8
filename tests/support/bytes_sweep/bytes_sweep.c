/*
 * Every int year through machine code taken out of a library's file, on a
 * Linux of the same processor: the library's platform (macOS, FreeBSD,
 * Android, Windows) need not be here, as the code asks nothing of it. The
 * sweep and its oracle are the C sweep's (tests/unit/c_sweep.c); this file
 * loads the code.
 *
 *   bytes_sweep HEX ENTRY [HOOK KIND] [--near]
 *
 * HEX: the code's bytes, from its first; ENTRY: the offset at which it is
 * entered (1 for Thumb code). HOOK, KIND: where a profiled library's code
 * calls the profiler's hook, the offset of the call's relocation and its
 * kind (R_X86_64_PLT32 or R_AARCH64_CALL26): the call is pointed at a
 * counter, and the sweep must count one call per year. --near: only the
 * years from -100000 to 100000, for a check that must fail fast.
 */
#define _GNU_SOURCE /* (as the C sweep, before any header) */
#include <stdatomic.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>

static int (*loaded)(int);
static int set_up(int argc, char **argv);
static int check(int64_t years);
#define SWEPT loaded
#define SWEEP_SET_UP set_up
#define SWEEP_CHECK check
#include "../../unit/c_sweep.c"

static int counts_calls;
/* Each thread's count of the hook's calls, in a line of its own (one
 * counter for all would be fought over: slow, under an emulator most). */
struct count {
    long long calls;
    char line[64 - sizeof(long long)];
};
static struct count counts[256];
static atomic_int threads_counted;
static _Thread_local struct count *mine;

/* What the hook's call reaches: counts, and returns. (The compiler calls
 * the hook as an ordinary function: dysize keeps its year where a call
 * leaves it.) */
static void count_call(void)
{
    if (mine == NULL) {
        const int slot = atomic_fetch_add(&threads_counted, 1);
        mine = &counts[slot < 256 ? slot : 255];
    }
    ++mine->calls;
}

static int hex_digit(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

static void put32(unsigned char *at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        at[i] = (unsigned char)(v >> (8 * i));
    }
}

static uint32_t get32(const unsigned char *at)
{
    return (uint32_t)at[0] | (uint32_t)at[1] << 8 | (uint32_t)at[2] << 16 | (uint32_t)at[3] << 24;
}

/* Points the call whose relocation is at HOOK to a veneer after the code,
 * which jumps to count_call from anywhere in the address space. */
static int point_hook(unsigned char *code, size_t size, size_t hook, const char *kind)
{
    size_t veneer = (size + 15) & ~(size_t)15;
    uintptr_t target = (uintptr_t)&count_call;
    if (strcmp(kind, "R_X86_64_PLT32") == 0 || strcmp(kind, "R_X86_64_PC32") == 0) {
        /* jmp *0(%rip), then the address: the call's field is rel32 from its end. */
        static const unsigned char jump[] = {0xff, 0x25, 0, 0, 0, 0};
        memcpy(code + veneer, jump, sizeof jump);
        memcpy(code + veneer + sizeof jump, &target, sizeof target);
        put32(code + hook, (uint32_t)(int32_t)((intptr_t)veneer - (intptr_t)(hook + 4)));
    } else if (strcmp(kind, "R_AARCH64_CALL26") == 0) {
        /* ldr x16, 8; br x16; then the address: bl's imm26 counts words. */
        put32(code + veneer, 0x58000050U);
        put32(code + veneer + 4, 0xd61f0200U);
        memcpy(code + veneer + 8, &target, sizeof target);
        const uint32_t bl = get32(code + hook);
        put32(code + hook, (bl & 0xfc000000U) | (((uint32_t)(veneer - hook) >> 2) & 0x03ffffffU));
    } else {
        fprintf(stderr, "bytes_sweep: a hook's call of kind %s is not one this program points\n", kind);
        return 2;
    }
    counts_calls = 1;
    return 0;
}

static int set_up(int argc, char **argv)
{
    if (argc > 1 && strcmp(argv[argc - 1], "--near") == 0) {
        sweep_first = -100000;
        sweep_years = 200001;
        --argc;
    }
    if (argc != 3 && argc != 5) {
        fprintf(stderr, "usage: bytes_sweep HEX ENTRY [HOOK KIND] [--near]\n");
        return 2;
    }
    const char *hex = argv[1];
    const size_t size = strlen(hex) / 2;
    const size_t entry = (size_t)strtoul(argv[2], NULL, 10);
    if (size == 0 || strlen(hex) % 2 != 0 || entry >= size) {
        fprintf(stderr, "bytes_sweep: no code in '%s' to enter at %zu\n", hex, entry);
        return 2;
    }
    const size_t room = (size + 15 + 64 + 4095) & ~(size_t)4095;
    unsigned char *code = mmap(NULL, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (code == MAP_FAILED) {
        perror("bytes_sweep: mmap");
        return 2;
    }
    for (size_t i = 0; i < size; ++i) {
        const int high = hex_digit(hex[2 * i]);
        const int low = hex_digit(hex[2 * i + 1]);
        if (high < 0 || low < 0) {
            fprintf(stderr, "bytes_sweep: '%.2s' is not a byte in hex\n", hex + 2 * i);
            return 2;
        }
        code[i] = (unsigned char)(high << 4 | low);
    }
    if (argc == 5) {
        const size_t hook = (size_t)strtoul(argv[3], NULL, 10);
        if (hook + 4 > size) {
            fprintf(stderr, "bytes_sweep: the hook's call at %zu is not in the code\n", hook);
            return 2;
        }
        const int pointed = point_hook(code, size, hook, argv[4]);
        if (pointed != 0) {
            return pointed;
        }
    }
    if (mprotect(code, room, PROT_READ | PROT_EXEC) != 0) {
        perror("bytes_sweep: mprotect");
        return 2;
    }
    __builtin___clear_cache((char *)code, (char *)code + room);
    /* (A pointer to code of the machine's own kind, at ENTRY: Thumb's odd.) */
    const uintptr_t at = (uintptr_t)code + entry;
    memcpy(&loaded, &at, sizeof loaded);
    printf("%zu bytes, entered at %zu%s\n", size, entry, counts_calls ? ", the hook's call counted" : "");
    return 0;
}

static int check(int64_t years)
{
    if (!counts_calls) {
        return 0;
    }
    long long calls = 0;
    for (int i = 0; i < 256; ++i) {
        calls += counts[i].calls;
    }
    if (calls != years) {
        printf("the hook was called %lld times for %lld years: not once per call\n", calls, (long long)years);
        return 1;
    }
    printf("the hook was called once per call: %lld times\n", calls);
    return 0;
}
