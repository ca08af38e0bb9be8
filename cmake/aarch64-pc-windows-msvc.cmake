# Builds dysize for Windows on Arm64 with the MSVC ABI: clang-cl and
# lld-link, as Visual Studio's clang builds it (the newest clang-cl-N where
# the system's has no plain name); see cmake/base/clang-lld.cmake.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ARM64)
set(dysize_clang_target aarch64-pc-windows-msvc)
if(NOT CMAKE_C_COMPILER OR NOT CMAKE_CXX_COMPILER)
  find_program(dysize_clang_cl NAMES clang-cl clang-cl-19 clang-cl-18 clang-cl-17 clang-cl-16 clang-cl-15 clang-cl-14)
  if(NOT dysize_clang_cl)
    message(FATAL_ERROR "dysize: ${CMAKE_CURRENT_LIST_FILE} builds with clang-cl, and this system has none "
      "(Debian's clang-tools brings it)")
  endif()
  set(CMAKE_C_COMPILER ${dysize_clang_cl})
  set(CMAKE_CXX_COMPILER ${dysize_clang_cl})
endif()
set(CMAKE_LINKER lld-link CACHE FILEPATH "LLVM's linker for PE")
set(CMAKE_AR llvm-lib CACHE FILEPATH "LLVM's librarian")
set(CMAKE_MT llvm-mt CACHE FILEPATH "LLVM's manifest tool")
set(CMAKE_RC_COMPILER llvm-rc CACHE FILEPATH "LLVM's resource compiler")
include(${CMAKE_CURRENT_LIST_DIR}/base/clang-lld.cmake)
