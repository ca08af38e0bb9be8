# The tiers that a build can set up, a line: what its toolchain file
# TOOLCHAIN (none: a native build) and CMake's platform say, read by the
# configure step's own function (tests/support/tiers.cmake).
#   cmake -DSOURCE=DIR [-DTOOLCHAIN=FILE] -P tiers.cmake
# (As CMake's generic system does, before the platform's file.)
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS TRUE)
if(TOOLCHAIN)
  include(${TOOLCHAIN})
endif()
if(NOT CMAKE_SYSTEM_NAME)
  set(CMAKE_SYSTEM_NAME ${CMAKE_HOST_SYSTEM_NAME})
endif()
# CMake's file of the platform, which says whether it has shared libraries
# (a script has no internal command of CMake's that records the install
# prefix: it records nothing here).
if(NOT COMMAND _cmake_record_install_prefix)
  function(_cmake_record_install_prefix)
  endfunction()
endif()
include(Platform/${CMAKE_SYSTEM_NAME} OPTIONAL)
include(${SOURCE}/support/cmake/DysizePlatform.cmake)
include(${SOURCE}/tests/support/tiers.cmake)
dysize_unless(runs dysize_runs_no_program)
dysize_platform_tiers(tiers ${runs})
string(JOIN "\n" tiers ${tiers})
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${tiers}")
