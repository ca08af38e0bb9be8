# What the firmware toolchain files share: a target with no operating system
# (CMAKE_SYSTEM_NAME Generic), where dysize is built as its static library
# alone, for the core that DYSIZE_CORE names and that the including file
# turns into the compilers' options (dysize_core_options). The core is
# chosen when a build directory is first configured; another core needs a
# build directory of its own.
set(CMAKE_SYSTEM_NAME Generic)

string(JOIN " " dysize_core_flags ${dysize_core_options})
set(CMAKE_C_FLAGS_INIT "${dysize_core_flags}")
set(CMAKE_CXX_FLAGS_INIT "${dysize_core_flags}")
set(CMAKE_ASM_FLAGS_INIT "${dysize_core_flags}")

# With no C library to link, CMake's checks of the compilers compile and
# archive, and do not link.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DYSIZE_CORE)

# Nothing of the build machine's libraries or headers is the target's; the
# compilers know their own, and packages may come from a prefix of the
# user's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
