# Builds dysize for 64-bit IBM Z Linux (big-endian; Debian's s390x) with
# Debian's cross compilers, s390x-linux-gnu-gcc and -g++
# (crossbuild-essential-s390x). The tests run under qemu-user with the cross
# toolchain's libraries as the root of the programs' files, GoogleTest's test
# discovery included.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CMAKE_LIBRARY_ARCHITECTURE s390x-linux-gnu)

set(CMAKE_C_COMPILER s390x-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER s390x-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x -L /usr/s390x-linux-gnu)
