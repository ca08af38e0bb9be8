# Builds dysize for 64-bit MIPS Release 6 Linux (little-endian, n64 ABI),
# whose division instructions are encoded anew, with Debian's cross compilers
# (g++-mipsisa64r6el-linux-gnuabi64); see cmake/base/linux-gnu-cross.cmake.
# qemu-mips64el picks the R6 processor from the ELF's flags.
set(dysize_cross_triplet mipsisa64r6el-linux-gnuabi64)
set(dysize_cross_processor mipsisa64r6el)
set(dysize_cross_qemu qemu-mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
