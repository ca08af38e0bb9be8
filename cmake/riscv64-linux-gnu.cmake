# Builds dysize for 64-bit RISC-V Linux (RV64GC, little-endian; Debian's
# riscv64) with Debian's cross compilers, riscv64-linux-gnu-gcc and -g++
# (gcc-riscv64-linux-gnu, g++-riscv64-linux-gnu). The tests run under
# qemu-user with the cross toolchain's libraries as the root of the programs'
# files, GoogleTest's test discovery included. Debian 12 has no riscv64
# GoogleTest package: scripts/test builds one from Debian's GoogleTest
# sources into build/googletest/riscv64, where the preset finds it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(CMAKE_LIBRARY_ARCHITECTURE riscv64-linux-gnu)

set(CMAKE_C_COMPILER riscv64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER riscv64-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-riscv64 -L /usr/riscv64-linux-gnu)
