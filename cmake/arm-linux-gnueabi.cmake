# Builds dysize for 32-bit ARM Linux with soft-float calls (ARMv5TE,
# little-endian; Debian's armel) with Debian's cross compilers
# (crossbuild-essential-armel); see cmake/base/linux-gnu-cross.cmake.
set(dysize_cross_triplet arm-linux-gnueabi)
set(dysize_cross_processor arm)
set(dysize_cross_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
