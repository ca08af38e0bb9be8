# Builds dysize for 64-bit MIPS Linux (little-endian, n64 ABI; Debian's
# mips64el) with Debian's cross compilers (crossbuild-essential-mips64el);
# see cmake/base/linux-gnu-cross.cmake.
set(dysize_cross_triplet mips64el-linux-gnuabi64)
set(dysize_cross_processor mips64el)
set(dysize_cross_qemu qemu-mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
