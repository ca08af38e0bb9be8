# dysize for 64-bit LoongArch Linux (little-endian; Debian's port loong64),
# with Debian's cross compilers (g++-loongarch64-linux-gnu); see
# cmake/base/linux-gnu-cross.cmake. (Debian 13 has these compilers, 12 not.)
set(dysize_cross_triplet loongarch64-linux-gnu)
set(dysize_cross_processor loongarch64)
set(dysize_cross_qemu qemu-loongarch64)
set(dysize_cross_packages "Debian's g++-loongarch64-linux-gnu, of Debian 13 and later (Debian 12 has no compiler for loong64)")
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
