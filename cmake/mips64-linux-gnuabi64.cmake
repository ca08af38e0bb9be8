# Builds dysize for 64-bit MIPS Linux (big-endian, n64 ABI) with Debian's
# cross compilers (g++-mips64-linux-gnuabi64); see
# cmake/base/linux-gnu-cross.cmake.
set(dysize_cross_triplet mips64-linux-gnuabi64)
set(dysize_cross_processor mips64)
set(dysize_cross_qemu qemu-mips64)
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
