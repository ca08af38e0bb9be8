/*
 * dysize/needed.o: the object that comes first on the link line of every
 * program and library linked to the shared library (by -ldysize through
 * the linker script libdysize.so, or by the CMake targets). It holds no
 * code or data, only an undefined reference to dysize, so that GNU ld
 * records libdysize.so.1 as needed under link-time optimization too; it is
 * built with the library's own flags, and so carries the same control-flow
 * protection notes. Why, and what else takes part: docs/linking.md.
 */
__asm__(".globl dysize");
