# dysize for 32-bit PA-RISC Linux (big-endian; Debian's port hppa), with
# Debian's cross compilers (g++-hppa-linux-gnu); see
# cmake/base/linux-gnu-cross.cmake.
set(dysize_cross_triplet hppa-linux-gnu)
set(dysize_cross_processor hppa)
set(dysize_cross_qemu qemu-hppa)
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
