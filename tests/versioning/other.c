/* Another library in the same process that defines a dysize of its own,
   under a version node of its own, with answers that are not this
   library's. */
int dysize(int year);

int dysize(int year)
{
    (void)year;
    return -1;
}
