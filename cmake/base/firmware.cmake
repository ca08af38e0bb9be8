# What the firmware toolchain files share: no operating system, dysize's
# static library alone, for the core that the including file names; its
# options (dysize_core_options) and DYSIZE_VARIANT, which the install
# carries so that a project for another core cannot take it.
set(CMAKE_SYSTEM_NAME Generic)
# The libraries' directory is lib, GNUInstallDirs' default for a system
# without one of its own, said here: under -flto CMake cannot read the
# pointer's size from its test object, which is bytecode, and
# GNUInstallDirs would warn that it cannot choose.
set(CMAKE_INSTALL_LIBDIR lib CACHE PATH "Object code libraries (lib)")
string(JOIN ", " dysize_core_names ${dysize_core_variables})

# The core is chosen when a build directory is first configured.
if(DEFINED CACHE{DYSIZE_BUILT_FOR} AND NOT "$CACHE{DYSIZE_BUILT_FOR}" STREQUAL "${DYSIZE_VARIANT}")
  message(FATAL_ERROR "dysize: this build directory was configured for ${DYSIZE_BUILT_FOR}, not "
    "${DYSIZE_VARIANT}: configure ${DYSIZE_VARIANT} in a build directory of its own (cmake -B DIR ...), "
    "or give ${dysize_core_names} back their values")
endif()
set(DYSIZE_BUILT_FOR "${DYSIZE_VARIANT}" CACHE INTERNAL "What this build directory is configured for")

# The core's options come first in the flags, before a user's (which would
# replace _INIT's); a user's flags may not name a core or convention.
string(JOIN " " dysize_core_flags ${dysize_core_options})
foreach(dysize_lang IN ITEMS C CXX ASM)
  set(CMAKE_${dysize_lang}_FLAGS_INIT "${dysize_core_flags}")
  if(DEFINED CACHE{CMAKE_${dysize_lang}_FLAGS})
    set(dysize_flags "$CACHE{CMAKE_${dysize_lang}_FLAGS}")
  elseif(dysize_lang STREQUAL "CXX")
    set(dysize_flags "$ENV{CXXFLAGS}")  # (what CMake takes them from on the first run)
  else()
    set(dysize_flags "$ENV{${dysize_lang}FLAGS}")
  endif()
  string(FIND "${dysize_flags}" "${dysize_core_flags}" dysize_at)
  set(dysize_own_flags "${dysize_flags}")
  if(dysize_at EQUAL 0)
    string(LENGTH "${dysize_core_flags}" dysize_length)
    string(SUBSTRING "${dysize_flags}" ${dysize_length} -1 dysize_own_flags)
  endif()
  if(" ${dysize_own_flags}" MATCHES "[ \t]((${dysize_core_flag_pattern})[^ \t]*)")
    message(FATAL_ERROR "dysize: the ${dysize_lang} flags '${dysize_own_flags}' name the core or its calling "
      "convention (${CMAKE_MATCH_1}), which the cache variables ${dysize_core_names} set: give them there")
  endif()
  if(DEFINED CACHE{CMAKE_${dysize_lang}_FLAGS} AND NOT dysize_at EQUAL 0)
    get_property(dysize_help CACHE CMAKE_${dysize_lang}_FLAGS PROPERTY HELPSTRING)
    string(STRIP "${dysize_core_flags} ${dysize_flags}" dysize_flags)
    set(CMAKE_${dysize_lang}_FLAGS "${dysize_flags}" CACHE STRING "${dysize_help}" FORCE)
  endif()
endforeach()
unset(dysize_lang)
unset(dysize_flags)
unset(dysize_own_flags)
unset(dysize_at)
unset(dysize_length)
unset(dysize_help)

set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ${dysize_core_variables})

# Nothing of the build machine's libraries or headers is the target's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
