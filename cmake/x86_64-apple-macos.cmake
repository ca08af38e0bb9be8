# Builds dysize for macOS on Intel (x86-64), macOS 10.13 and later (the
# oldest that Apple's current Xcode builds for), with clang and lld; see
# cmake/base/clang-lld.cmake.
set(CMAKE_SYSTEM_NAME Darwin)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(dysize_clang_target x86_64-apple-macos10.13)
include(${CMAKE_CURRENT_LIST_DIR}/base/clang-lld.cmake)
