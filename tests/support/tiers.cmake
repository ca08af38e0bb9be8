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

# dysize_read_records(TABLE): reads TABLE (scripts/builds.txt) as
# scripts/records.awk does, into dysize_records, the builds' names in their
# order, and dysize_records_NAME_FIELD, the lines of build NAME's FIELD (a
# list). dysize_record(NAME) gives build NAME's as dysize_record_FIELD (Tiers
# and Roles: a list of their words); it stops, naming the build, if TABLE
# has no record of it.
function(dysize_read_records table)
  file(STRINGS ${table} lines)
  set(current "")
  set(field "")
  set(names "")
  foreach(line IN LISTS lines)
    set(value "")
    if(line MATCHES "^#")
      continue()
    elseif(line MATCHES "^[ \t]*$")
      set(current "")
      set(field "")
      continue()
    elseif(line MATCHES "^ +(.*)$")
      set(value "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^([A-Z][A-Za-z0-9-]*): *(.*[^ ])? *$")
      set(field ${CMAKE_MATCH_1})
      set(value "${CMAKE_MATCH_2}")
      if(field STREQUAL "Build")
        set(current "${value}")
        list(APPEND names ${current})
        set(fields_${current} "")
      endif()
    endif()
    if(current AND field)
      list(APPEND fields_${current} ${field})
      list(APPEND value_${current}_${field} "${value}")
    endif()
  endforeach()
  set(dysize_records ${names} PARENT_SCOPE)
  foreach(name IN LISTS names)
    list(REMOVE_DUPLICATES fields_${name})
    foreach(field IN LISTS fields_${name})
      set(dysize_records_${name}_${field} "${value_${name}_${field}}" PARENT_SCOPE)
    endforeach()
  endforeach()
endfunction()

function(dysize_record name)
  if(NOT name IN_LIST dysize_records)
    message(FATAL_ERROR "DYSIZE_BUILD_NAME: scripts/builds.txt has no build ${name}")
  endif()
  foreach(field IN ITEMS Tiers Roles Debian Board)
    set(dysize_record_${field} "${dysize_records_${name}_${field}}")
    if(field MATCHES "^(Tiers|Roles)$")
      string(REPLACE " " ";" dysize_record_${field} "${dysize_record_${field}}")
    endif()
    set(dysize_record_${field} "${dysize_record_${field}}" PARENT_SCOPE)
  endforeach()
endfunction()

# dysize_role(ROLE OUT WHY ELSEWHERE WHERE): OUT is ON where this build runs
# the tests of ROLE, which run once per kind of build: in a build of the
# table, where its record names the role in Roles; in any other build (a
# user's, which shares its tests with none), where ELSEWHERE is ON, which
# WHERE says. WHY says which builds run them.
function(dysize_role role out why elsewhere where)
  if(NOT DYSIZE_BUILD_NAME)
    if(elsewhere)
      set(${out} ON PARENT_SCOPE)
    else()
      set(${out} OFF PARENT_SCOPE)
    endif()
    set(${why} "a build outside scripts/builds.txt runs it ${where}" PARENT_SCOPE)
    return()
  endif()
  set(builds "")
  foreach(name IN LISTS dysize_records)
    if(" ${dysize_records_${name}_Roles} " MATCHES " ${role} ")
      list(APPEND builds ${name})
    endif()
  endforeach()
  string(JOIN ", " builds ${builds})
  set(${why} "the builds of the table whose records have the role ${role} run it (scripts/builds.txt: ${builds})"
    PARENT_SCOPE)
  if(role IN_LIST dysize_record_Roles)
    set(${out} ON PARENT_SCOPE)
  else()
    set(${out} OFF PARENT_SCOPE)
  endif()
endfunction()
