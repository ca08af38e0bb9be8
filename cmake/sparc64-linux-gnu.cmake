# dysize for 64-bit SPARC Linux (big-endian; Debian's port sparc64), with
# Debian's cross compilers (g++-sparc64-linux-gnu); see
# cmake/base/linux-gnu-cross.cmake.
set(dysize_cross_triplet sparc64-linux-gnu)
set(dysize_cross_processor sparc64)
set(dysize_cross_qemu qemu-sparc64)
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
