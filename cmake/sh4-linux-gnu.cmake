# dysize for SuperH SH-4 Linux (little-endian; Debian's port sh4), with
# Debian's cross compilers (g++-sh4-linux-gnu); see
# cmake/base/linux-gnu-cross.cmake. qemu-sh4 (Debian 12's and 13's) crashes on
# every program: no emulator.
set(dysize_cross_triplet sh4-linux-gnu)
set(dysize_cross_processor sh4)
set(dysize_cross_qemu "")
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
