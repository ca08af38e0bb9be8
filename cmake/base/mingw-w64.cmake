# What the Windows toolchain files share: Debian's MinGW-w64 compilers of
# the POSIX thread model (std::thread), for dysize_mingw_triplet.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${dysize_mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${dysize_mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${dysize_mingw_triplet}-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# Libraries and headers from the target's root, packages from a prefix too.
set(CMAKE_FIND_ROOT_PATH /usr/${dysize_mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
