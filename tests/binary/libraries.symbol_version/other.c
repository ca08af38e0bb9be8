/* The test's stand-in: a library in the same process with a dysize under a
   version node of its own, OTHER_1, that answers -1 for every year. */
int dysize(int year);

int dysize(int year)
{
    (void)year;
    return -1;
}
