# dysize for 32-bit PowerPC Linux (big-endian; Debian's port powerpc), with
# Debian's cross compilers (g++-powerpc-linux-gnu); see
# cmake/base/linux-gnu-cross.cmake.
set(dysize_cross_triplet powerpc-linux-gnu)
set(dysize_cross_processor powerpc)
set(dysize_cross_qemu qemu-ppc)
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
