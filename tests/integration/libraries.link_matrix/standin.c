/* The matrix's stand-in: a library without a version node that defines
   dysize too, answering -1, and comes after dysize on every link line. A
   program or library that is linked right never calls it. */
int dysize(int year);

int dysize(int year)
{
    (void)year;
    return -1;
}
