# Builds dysize for 32-bit ARM Linux (ARMv7 with hard float, little-endian;
# Debian's armhf) with Debian's cross compilers (crossbuild-essential-armhf);
# see cmake/base/linux-gnu-cross.cmake.
set(dysize_cross_triplet arm-linux-gnueabihf)
set(dysize_cross_processor arm)
set(dysize_cross_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
