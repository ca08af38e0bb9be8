# Builds dysize for 64-bit POWER Linux (little-endian, ELFv2; Debian's
# ppc64el) with Debian's cross compilers, powerpc64le-linux-gnu-gcc and -g++
# (crossbuild-essential-ppc64el). The tests run under qemu-user with the
# cross toolchain's libraries as the root of the programs' files,
# GoogleTest's test discovery included.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(CMAKE_LIBRARY_ARCHITECTURE powerpc64le-linux-gnu)

set(CMAKE_C_COMPILER powerpc64le-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER powerpc64le-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-ppc64le -L /usr/powerpc64le-linux-gnu)
