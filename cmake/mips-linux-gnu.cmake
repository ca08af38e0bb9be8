# Builds dysize for 32-bit MIPS Linux (big-endian, o32 ABI: most routers'
# processors) with Debian's cross compilers (g++-mips-linux-gnu); see
# cmake/base/linux-gnu-cross.cmake.
set(dysize_cross_triplet mips-linux-gnu)
set(dysize_cross_processor mips)
set(dysize_cross_qemu qemu-mips)
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
