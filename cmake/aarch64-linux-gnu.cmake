# Builds dysize for 64-bit ARM Linux (AArch64, little-endian; Debian's arm64)
# with Debian's cross compilers (crossbuild-essential-arm64); see
# cmake/base/linux-gnu-cross.cmake.
set(dysize_cross_triplet aarch64-linux-gnu)
set(dysize_cross_processor aarch64)
set(dysize_cross_qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
