# Builds dysize for 64-bit Windows (x64) with Debian's MinGW-w64
# (g++-mingw-w64-x86-64-posix); see cmake/base/mingw-w64.cmake.
set(dysize_mingw_triplet x86_64-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
include(${CMAKE_CURRENT_LIST_DIR}/base/mingw-w64.cmake)
