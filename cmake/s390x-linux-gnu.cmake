# Builds dysize for 64-bit IBM Z Linux (big-endian; Debian's s390x) with
# Debian's cross compilers (crossbuild-essential-s390x); see
# cmake/base/linux-gnu-cross.cmake.
set(dysize_cross_triplet s390x-linux-gnu)
set(dysize_cross_processor s390x)
set(dysize_cross_qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
