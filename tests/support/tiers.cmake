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

# dysize_record(TABLE NAME): the record of build NAME in TABLE
# (scripts/builds.txt), as scripts/records.awk reads it: each field FIELD
# in dysize_record_FIELD, a list of its lines (Tiers and Roles: of their
# words); stops, naming the build, if TABLE has no such record.
function(dysize_record table name)
  file(STRINGS ${table} lines)
  set(current "")
  set(field "")
  set(found OFF)
  foreach(line IN LISTS lines)
    if(line MATCHES "^#")
      continue()
    elseif(line MATCHES "^[ \t]*$")
      set(current "")
      set(field "")
    elseif(line MATCHES "^ +(.*)$")
      if(current STREQUAL name AND field)
        list(APPEND value_${field} "${CMAKE_MATCH_1}")
      endif()
    elseif(line MATCHES "^([A-Z][A-Za-z0-9-]*): *(.*[^ ])? *$")
      set(field ${CMAKE_MATCH_1})
      if(field STREQUAL "Build")
        set(current "${CMAKE_MATCH_2}")
        if(current STREQUAL name)
          set(found ON)
        endif()
      endif()
      if(current STREQUAL name)
        string(REPLACE "-" "_" field "${field}")
        list(APPEND fields ${field})
        list(APPEND value_${field} "${CMAKE_MATCH_2}")
      endif()
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "DYSIZE_BUILD_NAME: scripts/builds.txt has no build ${name}")
  endif()
  list(REMOVE_DUPLICATES fields)
  foreach(field IN ITEMS Tiers Roles)
    string(REPLACE " " ";" value_${field} "${value_${field}}")
  endforeach()
  foreach(field IN LISTS fields ITEMS Tiers Roles Debian)
    set(dysize_record_${field} "${value_${field}}" PARENT_SCOPE)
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
  file(STRINGS ${PROJECT_SOURCE_DIR}/scripts/builds.txt lines REGEX "^(Build|Roles):")
  set(builds "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^Build: *([^ ]+)")
      set(current ${CMAKE_MATCH_1})
    elseif(line MATCHES "^Roles:(.* )?${role}( |$)")
      list(APPEND builds ${current})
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
