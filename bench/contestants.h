// What a user might call instead of dysize, each an out-of-line function of
// dysize's signature in a translation unit of its own, so that every one of
// them pays the same call. Each returns the day count, 365 or 366.
#ifndef DYSIZE_BENCH_CONTESTANTS_H
#define DYSIZE_BENCH_CONTESTANTS_H

extern "C" {
// dysize as linked from libdysize.a (renamed in a copy of the archive, so
// that it can sit beside the one from libdysize.so in one program).
int dysize_from_archive(int year);
// dysize from the archive's source built for link-time optimization, as an
// embedding project with LTO builds it: the loop that calls it may inline it.
int dysize_lto(int year);

// The cost of the call alone: returns its argument. floor_shared is the
// same in a shared library of its own, called through the PLT like the
// dysize of libdysize.so.
int floor_call(int year);
int floor_shared(int year);
// y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)
int textbook(int year);
// std::chrono::year{y}.is_leap(); valid for -32767..32767.
int chrono_is_leap(int year);
// A multiplication test for multiples of 100; valid for -536870800..536870999.
int mul_by_100_test(int year);
// The three-instruction test; valid for 0..102499.
int three_instruction(int year);
}

#endif
