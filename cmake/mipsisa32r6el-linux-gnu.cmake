# Builds dysize for 32-bit MIPS Release 6 Linux (little-endian, o32 ABI),
# whose division instructions are encoded anew, with Debian's cross compilers
# (g++-mipsisa32r6el-linux-gnu); see cmake/base/linux-gnu-cross.cmake.
# qemu-mipsel picks the R6 processor from the ELF's flags.
set(dysize_cross_triplet mipsisa32r6el-linux-gnu)
set(dysize_cross_processor mipsisa32r6el)
set(dysize_cross_qemu qemu-mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
