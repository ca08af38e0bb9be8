# Builds dysize for iOS (arm64 devices), iOS 12 and later (the oldest that
# Apple's current Xcode builds for), with clang and lld; see
# cmake/base/clang-lld.cmake.
set(CMAKE_SYSTEM_NAME iOS)
set(CMAKE_SYSTEM_PROCESSOR arm64)
set(dysize_clang_target arm64-apple-ios12.0)
# CMake's iOS platform asks for an iPhoneOS SDK: where the user names none,
# an empty one of the build's own (the library needs no header of it).
if(NOT CMAKE_OSX_SYSROOT AND NOT CMAKE_SCRIPT_MODE_FILE)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/no-sdk/iPhoneOS.sdk)
  set(CMAKE_OSX_SYSROOT ${CMAKE_BINARY_DIR}/no-sdk/iPhoneOS.sdk)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/base/clang-lld.cmake)
