# What the two Windows toolchain files share: Debian's MinGW-w64 cross
# compilers of the POSIX thread model, <triplet>-gcc-posix and -g++-posix,
# whose C++ runtime has std::thread, for the triplet that the including
# file sets in dysize_mingw_triplet. The programs and tests run under wine;
# scripts/test makes wine's prefix once, before they run in parallel.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${dysize_mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${dysize_mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${dysize_mingw_triplet}-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# Libraries and headers of the target come from its root alone; packages
# may also come from a prefix of the build's own (GoogleTest's).
set(CMAKE_FIND_ROOT_PATH /usr/${dysize_mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
