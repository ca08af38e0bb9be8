# Builds dysize for Android's ABI x86, Android 5.0 (API level 21, the
# oldest that the NDK builds for) and later, with clang and lld, the
# NDK's own toolchain; see cmake/base/clang-lld.cmake.
set(CMAKE_SYSTEM_NAME Android)
# (1: CMake's way of saying that no NDK is to be looked for.)
set(CMAKE_SYSTEM_VERSION 1)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(dysize_clang_target i686-linux-android21)
include(${CMAKE_CURRENT_LIST_DIR}/base/clang-lld.cmake)
