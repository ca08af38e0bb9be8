/* Prints what the user's library answers for 2000 and 1900. */
#include <stdio.h>

int bar_days(int year);

int main(void)
{
    printf("%d %d\n", bar_days(2000), bar_days(1900));
    return 0;
}
