# Builds dysize for 64-bit POWER Linux (little-endian, ELFv2; Debian's
# ppc64el) with Debian's cross compilers (crossbuild-essential-ppc64el); see
# cmake/base/linux-gnu-cross.cmake.
set(dysize_cross_triplet powerpc64le-linux-gnu)
set(dysize_cross_processor ppc64le)
set(dysize_cross_qemu qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
