# dysize for WebAssembly with WASI: the release's clang, Debian's wasi-libc
# and libclang-rt-N-dev-wasm32 (libc++ for C++ programs); libdysize.a alone,
# run under node (docs/webassembly.md).
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_SYSTEM_VERSION 1)
# (CMake has no platform file for WASI before 3.27: this project's.)
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/base)

# The release's clang and its tools: clang-19 on Debian 13, clang-14 on 12.
foreach(version IN ITEMS 19 18 17 16 15 14)
  if(EXISTS /usr/bin/clang-${version} AND EXISTS /usr/bin/llvm-ar-${version})
    set(dysize_llvm_version ${version})
    break()
  endif()
endforeach()
if(NOT dysize_llvm_version)
  message(FATAL_ERROR "dysize: no clang-N with llvm-ar-N for wasm32-wasi (scripts/deps wasm)")
endif()
set(CMAKE_C_COMPILER clang-${dysize_llvm_version})
set(CMAKE_CXX_COMPILER clang++-${dysize_llvm_version})
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_AR /usr/bin/llvm-ar-${dysize_llvm_version} CACHE FILEPATH "llvm-ar for wasm32")
set(CMAKE_RANLIB /usr/bin/llvm-ranlib-${dysize_llvm_version} CACHE FILEPATH "llvm-ranlib for wasm32")
set(CMAKE_OBJDUMP /usr/bin/llvm-objdump-${dysize_llvm_version} CACHE FILEPATH "llvm-objdump for wasm32")
set(CMAKE_NM /usr/bin/llvm-nm-${dysize_llvm_version} CACHE FILEPATH "llvm-nm for wasm32")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wasm-run)

# Nothing of the build machine's libraries or headers is the target's.
set(CMAKE_FIND_ROOT_PATH /usr/lib/wasm32-wasi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
