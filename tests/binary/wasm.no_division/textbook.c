/* The textbook leap test, with constant divisors: on wasm32 LLVM keeps its
 * remainders (i32.rem_s) at -O2 and -Os, so wasm.no_division sees that its
 * check finds them. */
int dysize(int year);

int dysize(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 366 : 365;
}
