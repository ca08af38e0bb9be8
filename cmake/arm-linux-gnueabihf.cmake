# Builds dysize for 32-bit ARM Linux (ARMv7 with hard float, little-endian;
# Debian's armhf) with Debian's cross compilers, arm-linux-gnueabihf-gcc and
# -g++ (crossbuild-essential-armhf). The tests run under qemu-user with the
# cross toolchain's libraries as the root of the programs' files, GoogleTest's
# test discovery included.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)

set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/arm-linux-gnueabihf)
