# Builds dysize for Android's ABI armeabi-v7a, Android 5.0 (API level 21, the
# oldest that the NDK builds for) and later, with clang and lld, the
# NDK's own toolchain; see cmake/base/clang-lld.cmake.
set(CMAKE_SYSTEM_NAME Android)
# (1: CMake's way of saying that no NDK is to be looked for.)
set(CMAKE_SYSTEM_VERSION 1)
set(CMAKE_SYSTEM_PROCESSOR armv7-a)
set(dysize_clang_target armv7a-linux-androideabi21)
# Thumb-2, as the NDK's toolchain and CMake's Android platform build this
# ABI by default (ANDROID_ARM_MODE, CMAKE_ANDROID_ARM_MODE).
set(CMAKE_C_FLAGS_INIT -mthumb)
set(CMAKE_CXX_FLAGS_INIT -mthumb)
include(${CMAKE_CURRENT_LIST_DIR}/base/clang-lld.cmake)
