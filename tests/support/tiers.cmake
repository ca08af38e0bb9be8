# Which tiers of tests a build can set up, by what its platform has; and
# which its row of scripts/builds.txt names. tests/CMakeLists.txt sets up
# a build's tiers with them, and source.builds_table checks every row.

# dysize_possible_tiers(OUT RUNS_PROGRAMS HOSTED CXX_RUNTIME SHARED_LIBRARIES):
# each fact ON or OFF. A build that runs no program (sh4's) reads what it
# built; firmware and WebAssembly have no shared library, so no header
# checks against one, nothing built afresh and no source checks; musl has
# no C++ runtime, so its tests are the C ones.
function(dysize_possible_tiers out runs_programs hosted cxx_runtime shared_libraries)
  if(NOT runs_programs)
    set(tiers binary)
  elseif(NOT hosted)
    set(tiers unit binary install)
  elseif(NOT cxx_runtime)
    set(tiers unit install)
  elseif(shared_libraries)
    set(tiers unit header binary install integration source)
  else()
    set(tiers unit binary install)
  endif()
  set(${out} ${tiers} PARENT_SCOPE)
endfunction()

# dysize_platform_tiers(OUT RUNS_PROGRAMS): the tiers that this platform
# can set up, RUNS_PROGRAMS ON or OFF, from what
# support/cmake/DysizePlatform.cmake found of it and whether it has a C++
# runtime (DYSIZE_PLATFORM_HAS_NO_CXX_RUNTIME): the one answer of the
# configure step and of the source check.
function(dysize_platform_tiers out runs_programs)
  dysize_unless(cxx_runtime DYSIZE_PLATFORM_HAS_NO_CXX_RUNTIME)
  dysize_possible_tiers(tiers "${runs_programs}" "${dysize_is_hosted}" "${cxx_runtime}"
    "${dysize_has_shared_libraries}")
  set(${out} ${tiers} PARENT_SCOPE)
endfunction()

# dysize_unless(OUT CONDITION...): OUT is OFF where CONDITION (as if()
# reads it) holds, else ON: a fact of the platform from what says it has not.
function(dysize_unless out)
  if(${ARGN})
    set(${out} OFF PARENT_SCOPE)
  else()
    set(${out} ON PARENT_SCOPE)
  endif()
endfunction()

# dysize_row_tiers(OUT TABLE NAME [ARCH_OUT]): the tiers of build NAME in
# TABLE (scripts/builds.txt), the columns after name, loop and debian; and
# in ARCH_OUT its Debian architecture, empty where it has none.
function(dysize_row_tiers out table name)
  file(STRINGS ${table} row REGEX "^${name} ")
  if(NOT row)
    message(FATAL_ERROR "DYSIZE_BUILD_NAME: scripts/builds.txt has no build ${name}")
  endif()
  string(REGEX REPLACE " +" ";" row "${row}")
  list(SUBLIST row 3 -1 tiers)
  set(${out} ${tiers} PARENT_SCOPE)
  if(ARGC GREATER 3)
    list(GET row 2 arch)
    if(arch STREQUAL "-")
      set(arch "")
    endif()
    set(${ARGV3} "${arch}" PARENT_SCOPE)
  endif()
endfunction()
