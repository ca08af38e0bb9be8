# Builds dysize for 32-bit MIPS Linux (little-endian, o32 ABI; Debian's
# mipsel) with Debian's cross compilers (crossbuild-essential-mipsel); see
# cmake/base/linux-gnu-cross.cmake.
set(dysize_cross_triplet mipsel-linux-gnu)
set(dysize_cross_processor mipsel)
set(dysize_cross_qemu qemu-mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
