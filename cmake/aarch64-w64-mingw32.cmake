# Builds dysize for Windows on Arm64 with the MinGW-w64 ABI, with clang and
# lld (as llvm-mingw does); see cmake/base/clang-lld.cmake.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ARM64)
set(dysize_clang_target aarch64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/base/clang-lld.cmake)
