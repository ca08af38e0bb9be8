/*
 * Every int year through machine code taken out of a library's file, on a
 * Linux of the same processor: the library's platform (macOS, FreeBSD,
 * Android, Windows) need not be here, as the code asks nothing of it. The
 * sweep and its oracle are the C sweep's (tests/unit/c_sweep.c); this file
 * loads the code, or (SWEPT_EMBEDDED, bytes_sweep_code) calls the code that
 * the build assembled byte for byte as the program's own function.
 *
 *   bytes_sweep HEX ENTRY [HOOK KIND] [--near]
 *   bytes_sweep_code [--near]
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

static int set_up(int argc, char **argv);
static int check(int64_t years);
#define SWEEP_SET_UP set_up
#define SWEEP_CHECK check
#ifdef SWEPT_EMBEDDED
/* The code held as this program's own function (swept_code.c), called
 * directly. */
int swept_code(int year);
#define SWEPT swept_code
#else
static int (*loaded)(int);
static int (*take_copy(void))(int);
#define SWEPT loaded
#define SWEPT_BY_THREAD take_copy
#endif
#include "../../unit/c_sweep.c"

#ifndef SWEPT_EMBEDDED
/* The code as read, and where its hook's call is (hook_kind: none). */
static unsigned char *code_read;
static size_t code_size, code_entry, hook_at;
static const char *hook_kind;

/* Each thread sweeps a copy of the code of its own, whose hook's call
 * reaches a veneer after it that counts in a counter of the copy's own:
 * one counter for all would be fought over (slow, under an emulator most),
 * and the veneer saves what it uses, as the compiler expects of a call. */
#define COPIES 256
struct count {
    _Alignas(64) long long calls;  /* (a cache line each) */
};
static struct count counts[COPIES];
static atomic_int copies_taken;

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

/* Points the call whose relocation is at hook_at to a veneer at VENEER,
 * which adds one to *COUNTER and returns. */
static void point_hook(unsigned char *code, size_t veneer, const long long *counter)
{
    const uintptr_t to = (uintptr_t)counter;
    if (strcmp(hook_kind, "R_AARCH64_CALL26") == 0) {
        /* ldr x16, =counter; ldr x17, [x16]; add x17, x17, #1; str x17, [x16]; ret
         * (x16 and x17: the registers that a call's veneer may take); bl's
         * imm26 counts words. */
        static const uint32_t words[] = {0x580000d0U, 0xf9400211U, 0x91000631U, 0xf9000211U, 0xd65f03c0U, 0xd503201fU};
        for (size_t i = 0; i < sizeof words / sizeof words[0]; ++i) {
            put32(code + veneer + 4 * i, words[i]);
        }
        memcpy(code + veneer + 24, &to, sizeof to);
        const uint32_t bl = get32(code + hook_at);
        put32(code + hook_at, (bl & 0xfc000000U) | (((uint32_t)(veneer - hook_at) >> 2) & 0x03ffffffU));
    } else {
        /* movabs $counter, %r11; incq (%r11); ret (r11: a call's scratch);
         * the call's field is rel32 from its end. */
        static const unsigned char head[] = {0x49, 0xbb};
        static const unsigned char tail[] = {0x49, 0xff, 0x03, 0xc3};
        memcpy(code + veneer, head, sizeof head);
        memcpy(code + veneer + sizeof head, &to, sizeof to);
        memcpy(code + veneer + sizeof head + sizeof to, tail, sizeof tail);
        put32(code + hook_at, (uint32_t)(int32_t)((intptr_t)veneer - (intptr_t)(hook_at + 4)));
    }
}

/* A copy of the code, with its own veneer and counter; NULL if none can
 * be made. */
static int (*take_copy(void))(int)
{
    const int taken = atomic_fetch_add(&copies_taken, 1);
    if (taken >= COPIES) {
        return NULL;
    }
    const size_t veneer = (code_size + 15) & ~(size_t)15;
    const size_t room = (veneer + 64 + 4095) & ~(size_t)4095;
    unsigned char *code = mmap(NULL, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (code == MAP_FAILED) {
        return NULL;
    }
    memcpy(code, code_read, code_size);
    if (hook_kind != NULL) {
        point_hook(code, veneer, &counts[taken].calls);
    }
    if (mprotect(code, room, PROT_READ | PROT_EXEC) != 0) {
        return NULL;
    }
    __builtin___clear_cache((char *)code, (char *)code + room);
    /* (A pointer to code of the machine's own kind, at the entry: Thumb's odd.) */
    int (*function)(int);
    const uintptr_t at = (uintptr_t)code + code_entry;
    memcpy(&function, &at, sizeof function);
    return function;
}

static int hex_digit(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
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
    (void)argv;
    if (argc != 1) {
        fprintf(stderr, "usage: bytes_sweep_code [--near]\n");
        return 2;
    }
    printf("the code as this program's own function, called directly\n");
    return 0;
#else
    if (argc != 3 && argc != 5) {
        fprintf(stderr, "usage: bytes_sweep HEX ENTRY [HOOK KIND] [--near]\n");
        return 2;
    }
    const char *hex = argv[1];
    code_size = strlen(hex) / 2;
    code_entry = (size_t)strtoul(argv[2], NULL, 10);
    if (code_size == 0 || strlen(hex) % 2 != 0 || code_entry >= code_size) {
        fprintf(stderr, "bytes_sweep: no code in '%s' to enter at %zu\n", hex, code_entry);
        return 2;
    }
    code_read = malloc(code_size);
    if (code_read == NULL) {
        return 2;
    }
    for (size_t i = 0; i < code_size; ++i) {
        const int high = hex_digit(hex[2 * i]);
        const int low = hex_digit(hex[2 * i + 1]);
        if (high < 0 || low < 0) {
            fprintf(stderr, "bytes_sweep: '%.2s' is not a byte in hex\n", hex + 2 * i);
            return 2;
        }
        code_read[i] = (unsigned char)(high << 4 | low);
    }
    if (argc == 5) {
        hook_at = (size_t)strtoul(argv[3], NULL, 10);
        hook_kind = argv[4];
        if (hook_at + 4 > code_size) {
            fprintf(stderr, "bytes_sweep: the hook's call at %zu is not in the code\n", hook_at);
            return 2;
        }
        if (strcmp(hook_kind, "R_AARCH64_CALL26") != 0 && strcmp(hook_kind, "R_X86_64_PLT32") != 0
            && strcmp(hook_kind, "R_X86_64_PC32") != 0) {
            fprintf(stderr, "bytes_sweep: a hook's call of kind %s is not one this program points\n", hook_kind);
            return 2;
        }
    }
    loaded = take_copy();  /* (the main thread's, which names a wrong year's answer) */
    if (loaded == NULL) {
        perror("bytes_sweep: a copy of the code");
        return 2;
    }
    printf("%zu bytes, entered at %zu%s\n", code_size, code_entry, hook_kind != NULL ? ", the hook's call counted" : "");
    return 0;
#endif
}

static int check(int64_t years)
{
#ifdef SWEPT_EMBEDDED
    (void)years;
    return 0;
#else
    if (hook_kind == NULL) {
        return 0;
    }
    if (atomic_load(&copies_taken) > COPIES) {
        printf("more threads than copies of the code (%d)\n", COPIES);
        return 1;
    }
    long long calls = 0;
    for (int i = 0; i < COPIES; ++i) {
        calls += counts[i].calls;
    }
    if (calls != years) {
        printf("the hook was called %lld times for %lld years: not once per call\n", calls, (long long)years);
        return 1;
    }
    printf("the hook was called once per call: %lld times\n", calls);
    return 0;
#endif
}
