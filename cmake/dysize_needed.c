/*
 * The object that comes first on the link line of every program and
 * library linked to the shared library, by -ldysize (the development link
 * name libdysize.so is a linker script that names it before libdysize.so.1)
 * or by the CMake targets: it holds no code or data, only an undefined
 * reference to dysize.
 *
 * GNU ld, when the program is optimized at link time, does not mark a
 * library linked --as-needed as needed for a reference from the optimized
 * code to a symbol that the library defines in a version node (dysize, in
 * DYSIZE_1.0): the reference is bound to a later definition on the link
 * line instead, or left to whatever the process loads. A reference from an
 * ordinary object is counted, so with this one libdysize.so.1 is recorded
 * as needed and dysize binds to it, with link-time optimization or
 * without. The object is built with the library's own flags, so
 * that it carries the same control-flow protection notes and takes nothing
 * from a program's.
 */
__asm__(".globl dysize");
