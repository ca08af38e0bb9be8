# Builds dysize for 32-bit Windows (x86) with Debian's MinGW-w64 cross
# compilers of the POSIX thread model, i686-w64-mingw32-gcc-posix and
# -g++-posix (g++-mingw-w64-i686-posix), whose C++ runtime has std::thread. The
# programs and tests run under wine; scripts/test makes wine's prefix once,
# before they run in parallel.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# Libraries and headers of the target come from its root alone; packages
# may also come from a prefix of the build's own (GoogleTest's).
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
