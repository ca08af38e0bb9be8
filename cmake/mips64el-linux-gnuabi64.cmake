# Builds dysize for 64-bit MIPS Linux (little-endian, n64 ABI; Debian's
# mips64el) with Debian's cross compilers, mips64el-linux-gnuabi64-gcc and
# -g++ (crossbuild-essential-mips64el). The tests run under qemu-user with
# the cross toolchain's libraries as the root of the programs' files,
# GoogleTest's test discovery included.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR mips64el)
set(CMAKE_LIBRARY_ARCHITECTURE mips64el-linux-gnuabi64)

set(CMAKE_C_COMPILER mips64el-linux-gnuabi64-gcc)
set(CMAKE_CXX_COMPILER mips64el-linux-gnuabi64-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-mips64el -L /usr/mips64el-linux-gnuabi64)
