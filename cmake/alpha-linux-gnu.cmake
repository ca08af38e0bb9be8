# dysize for 64-bit Alpha Linux (little-endian; Debian's port alpha), with
# Debian's cross compilers (g++-alpha-linux-gnu); see
# cmake/base/linux-gnu-cross.cmake.
set(dysize_cross_triplet alpha-linux-gnu)
set(dysize_cross_processor alpha)
set(dysize_cross_qemu qemu-alpha)
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
