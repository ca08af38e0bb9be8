# Builds dysize for x32, the ILP32 ABI of x86-64 Linux (Debian's port x32),
# with Debian's cross compilers (g++-x86-64-linux-gnux32); see
# cmake/base/linux-gnu-cross.cmake. x32 is a kernel option that Debian's
# kernels leave off unless booted with syscall.x32=y, and qemu-user has no
# x32 target: no emulator.
set(dysize_cross_triplet x86_64-linux-gnux32)
set(dysize_cross_processor x86_64)
set(dysize_cross_qemu "")
include(${CMAKE_CURRENT_LIST_DIR}/base/linux-gnu-cross.cmake)
