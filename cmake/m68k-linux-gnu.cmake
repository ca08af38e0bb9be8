# dysize for Motorola 68000 Linux (big-endian; Debian's port m68k), with
# Debian's cross compilers (g++-m68k-linux-gnu); see
# cmake/base/linux-gnu-cross.cmake.
set(dysize_cross_triplet m68k-linux-gnu)
set(dysize_cross_processor m68k)
set(dysize_cross_qemu qemu-m68k)
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
