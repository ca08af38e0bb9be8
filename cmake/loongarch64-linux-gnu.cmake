# Builds dysize for 64-bit LoongArch Linux (little-endian; Debian's port
# loong64) with Debian's cross compilers (gcc-loongarch64-linux-gnu,
# g++-loongarch64-linux-gnu: Debian 13 has them, 12 not); see
# cmake/base/linux-gnu-cross.cmake. The build makes GoogleTest from Debian's
# sources (package googletest).
set(dysize_cross_triplet loongarch64-linux-gnu)
set(dysize_cross_processor loongarch64)
set(dysize_cross_qemu qemu-loongarch64)
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
