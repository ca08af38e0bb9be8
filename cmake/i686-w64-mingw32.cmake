# Builds dysize for 32-bit Windows (x86) with Debian's MinGW-w64
# (g++-mingw-w64-i686-posix); see cmake/base/mingw-w64.cmake.
set(dysize_mingw_triplet i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86)
include(${CMAKE_CURRENT_LIST_DIR}/base/mingw-w64.cmake)
