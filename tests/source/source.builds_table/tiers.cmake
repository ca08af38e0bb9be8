# The tiers that a build can set up, a line: what its preset's toolchain
# file TOOLCHAIN (none: a native build) says of its platform, through
# tests/support/tiers.cmake, as its configure step would find it.
#   cmake -DSOURCE=DIR [-DTOOLCHAIN=FILE] -P tiers.cmake
if(TOOLCHAIN)
  include(${TOOLCHAIN})
endif()
if(NOT CMAKE_SYSTEM_NAME)
  set(CMAKE_SYSTEM_NAME ${CMAKE_HOST_SYSTEM_NAME})
endif()
include(${SOURCE}/tests/support/tiers.cmake)
dysize_unless(runs dysize_runs_no_program)
dysize_unless(hosted CMAKE_SYSTEM_NAME STREQUAL "Generic")
dysize_unless(cxx DYSIZE_PLATFORM_HAS_NO_CXX_RUNTIME)
# (As CMake's platforms and the top-level CMakeLists.txt say: no shared
# libraries without an operating system, nor in a WASI or Emscripten module.)
dysize_unless(shared CMAKE_SYSTEM_NAME MATCHES "^(Generic|WASI|Emscripten)$")
dysize_possible_tiers(tiers ${runs} ${hosted} ${cxx} ${shared})
string(JOIN "\n" tiers ${tiers})
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${tiers}")
