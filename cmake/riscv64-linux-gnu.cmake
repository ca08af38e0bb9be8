# Builds dysize for 64-bit RISC-V Linux (RV64GC, little-endian; Debian's
# riscv64) with Debian's cross compilers (gcc-riscv64-linux-gnu and
# g++-riscv64-linux-gnu, or crossbuild-essential-riscv64); see
# cmake/base/linux-gnu-cross.cmake. Where the release has no riscv64 GoogleTest
# package, the build makes GoogleTest from Debian's sources.
set(dysize_cross_triplet riscv64-linux-gnu)
set(dysize_cross_processor riscv64)
set(dysize_cross_qemu qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
