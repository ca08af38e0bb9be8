# GoogleTest, from its package or else its sources; dysize_has_googletest
# says whether the tests can be built.

# WebAssembly: WASI has no threads nor exceptions; Emscripten's threads
# need every object compiled for shared memory.
set(dysize_test_link_options "")
if(CMAKE_SYSTEM_NAME STREQUAL "WASI")
  set(dysize_test_threads OFF)
  set(gtest_disable_pthreads ON CACHE BOOL "GoogleTest without threads (WASI has none)")
  # (<csignal> is an emulation in a newer wasi-libc.)
  add_compile_definitions(GTEST_HAS_STREAM_REDIRECTION=0 _WASI_EMULATED_SIGNAL)
  # (A newer wasi-libc refers to main weakly: gtest_main's is named.)
  set(dysize_test_link_options -lwasi-emulated-signal LINKER:--undefined=__main_argc_argv)
  add_compile_options(-fno-exceptions)
elseif(EMSCRIPTEN)
  set(dysize_test_threads ON)
  add_compile_options(-pthread)
  set(dysize_test_link_options -pthread -sPROXY_TO_PTHREAD -sEXIT_RUNTIME=1 -sINITIAL_MEMORY=256MB
    -sNODERAWFS=1)
else()
  set(dysize_test_threads ON)
endif()

if(NOT CMAKE_SYSTEM_NAME MATCHES "^(WASI|Emscripten)$")
  find_package(GTest CONFIG QUIET)
endif()
set(DYSIZE_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH
  "GoogleTest's sources, built for the tests where no GoogleTest package is found (Debian: googletest)")
set(dysize_has_googletest ON)
if(GTest_FOUND)
  message(STATUS "dysize: GoogleTest ${GTest_VERSION}: ${GTest_DIR}")
elseif(EXISTS "${DYSIZE_GOOGLETEST_SOURCE_DIR}/googletest/CMakeLists.txt")
  message(STATUS "dysize: GoogleTest is built from ${DYSIZE_GOOGLETEST_SOURCE_DIR}")
  set(BUILD_GMOCK OFF CACHE BOOL "Build GoogleTest's googlemock (dysize's tests do not use it)")
  set(INSTALL_GTEST OFF CACHE BOOL "Install GoogleTest (dysize's tests only use it)")
  # (Position-independent where the test programs are: tests/unit.)
  set(dysize_pic "${CMAKE_POSITION_INDEPENDENT_CODE}")
  if(dysize_has_shared_libraries AND NOT WIN32)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  endif()
  add_subdirectory(${DYSIZE_GOOGLETEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(CMAKE_POSITION_INDEPENDENT_CODE "${dysize_pic}")
  # (GoogleTest's own code is not what the tests time or check: built
  # without optimization and debugging information, it compiles in a third
  # of the time, under every build type and flags.)
  if(NOT MSVC)
    target_compile_options(gtest PRIVATE -O0 -g0)
    target_compile_options(gtest_main PRIVATE -O0 -g0)
  endif()
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
else()
  message(STATUS "dysize: the tests are off: GoogleTest for this target was not found, nor its "
    "sources in ${DYSIZE_GOOGLETEST_SOURCE_DIR} (Debian: libgtest-dev, or libgtest-dev:ARCH for "
    "another architecture, or googletest; scripts/deps test)")
  set(dysize_has_googletest OFF)
  return()
endif()
if(dysize_test_threads AND NOT EMSCRIPTEN)
  find_package(Threads REQUIRED)
  set(dysize_thread_library Threads::Threads)
else()
  set(dysize_thread_library "")
endif()
include(GoogleTest)

# (armel's ARMv5 has no 64-bit atomics: the counters call libatomic.)
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS -std=c++17)
check_cxx_source_compiles("#include <atomic>
#include <cstdint>
std::atomic<std::int64_t> n{0};
int main() { return static_cast<int>(n.fetch_add(1)); }" dysize_atomic_is_native)
unset(CMAKE_REQUIRED_FLAGS)
if(dysize_atomic_is_native)
  set(atomic_library "")
else()
  set(atomic_library atomic)
endif()

# (Under wine, the first program makes the build's wine prefix.)
if(WIN32)
  set(discovery_timeout 300)
else()
  set(discovery_timeout 30)
endif()
