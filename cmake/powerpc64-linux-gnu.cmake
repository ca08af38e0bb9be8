# dysize for 64-bit PowerPC Linux (big-endian, ELFv1; Debian's port ppc64),
# with Debian's cross compilers (g++-powerpc64-linux-gnu); see
# cmake/base/linux-gnu-cross.cmake.
set(dysize_cross_triplet powerpc64-linux-gnu)
set(dysize_cross_processor ppc64)
set(dysize_cross_qemu qemu-ppc64)
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
