# Builds dysize for WebAssembly with Emscripten (Debian's emscripten), for
# C and C++ programs compiled with emcc for node and the browser: over
# Emscripten's own toolchain file, as wasm32. There are no shared
# libraries (Emscripten's users link archives) and no profiler: dysize is
# the static libdysize.a. The tests run under node.
set(EMSCRIPTEN_SYSTEM_PROCESSOR wasm32)
set(dysize_emscripten_root /usr/share/emscripten)
if(NOT EXISTS ${dysize_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)
  message(FATAL_ERROR "dysize: Emscripten's toolchain file was not found (Debian: emscripten; scripts/deps wasm)")
endif()
include(${dysize_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)
# (find_package(dysize) with CMAKE_PREFIX_PATH, outside Emscripten's root.)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
# Emscripten's links run node with its modules (acorn) from Debian's node
# path, which a node from outside Debian does not search by itself.
if(DEFINED ENV{NODE_PATH} AND NOT "$ENV{NODE_PATH}" STREQUAL "")
  set(ENV{NODE_PATH} "/usr/share/nodejs:$ENV{NODE_PATH}")
else()
  set(ENV{NODE_PATH} /usr/share/nodejs)
endif()
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
# The programs run under node, as ctest runs the tests (scripts/wasm-run).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wasm-run)
