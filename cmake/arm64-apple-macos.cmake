# Builds dysize for macOS on Apple silicon (arm64), macOS 11 (the first
# release on arm64) and later, with clang and lld; see cmake/base/clang-lld.cmake.
set(CMAKE_SYSTEM_NAME Darwin)
set(CMAKE_SYSTEM_PROCESSOR arm64)
set(dysize_clang_target arm64-apple-macos11.0)
include(${CMAKE_CURRENT_LIST_DIR}/base/clang-lld.cmake)
