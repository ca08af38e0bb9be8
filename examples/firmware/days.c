/* The days of a few years, printed on the board's console. */
#include <dysize.h>

#include "board.h"

int main(void)
{
    static const int years[] = {1900, 2000, 2024, -400};
    unsigned int i;
    for (i = 0; i < sizeof years / sizeof years[0]; ++i) {
        board_print_int(years[i]);
        board_print(" ");
        board_print_int(dysize(years[i]));
        board_print("\n");
    }
    board_exit(0);
}
