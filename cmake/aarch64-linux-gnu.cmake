# Builds dysize for 64-bit ARM Linux (AArch64, little-endian; Debian's arm64)
# with Debian's cross compilers, aarch64-linux-gnu-gcc and -g++
# (crossbuild-essential-arm64). The tests run under qemu-user with the cross
# toolchain's libraries as the root of the programs' files, GoogleTest's test
# discovery included.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
