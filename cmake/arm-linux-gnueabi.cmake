# Builds dysize for 32-bit ARM Linux with soft-float calls (ARMv5TE,
# little-endian; Debian's armel) with Debian's cross compilers,
# arm-linux-gnueabi-gcc and -g++ (crossbuild-essential-armel). The tests run
# under qemu-user with the cross toolchain's libraries as the root of the
# programs' files, GoogleTest's test discovery included.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabi)

set(CMAKE_C_COMPILER arm-linux-gnueabi-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabi-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/arm-linux-gnueabi)
