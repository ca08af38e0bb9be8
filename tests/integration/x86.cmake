# The tests that build for the machine that runs them, so on x86 alone.

# The build's own compilers, and the other kind for the same target.
if(CMAKE_C_COMPILER_ID STREQUAL "GNU")
  set(matrix_gcc ${CMAKE_C_COMPILER} ${CMAKE_CXX_COMPILER})
elseif(CMAKE_C_COMPILER_TARGET)
  set(matrix_gcc ${CMAKE_C_COMPILER_TARGET}-gcc ${CMAKE_C_COMPILER_TARGET}-g++)
else()
  set(matrix_gcc gcc g++)
endif()
if(CMAKE_C_COMPILER_ID STREQUAL "Clang")
  set(matrix_clang ${CMAKE_C_COMPILER} ${CMAKE_CXX_COMPILER})
elseif(CMAKE_CROSSCOMPILING AND NOT CMAKE_TOOLCHAIN_FILE)
  # (A cross build without a toolchain file, as debhelper's, has nothing
  # that would tell clang the target: "-" leaves clang out.)
  set(matrix_clang - -)
else()
  set(matrix_clang clang clang++)
endif()

# How the package installs: relative prefixes, components, and two
# configurations in one prefix. What it checks is the install rules',
# whatever compiles them: it runs in the gcc builds, once per word size.
if(CMAKE_C_COMPILER_ID STREQUAL "GNU")
  artifact_test(install.configurations
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/install.configurations.sh ${PROJECT_SOURCE_DIR}
      ${CMAKE_C_COMPILER} ${CMAKE_CXX_COMPILER} ${CMAKE_TOOLCHAIN_FILE})
else()
  left_out(install.configurations "it checks the install rules, whatever compiles them; \
the gcc build of this word size runs it")
endif()

# Every build type, and the top level's link-time optimization. The test
# builds afresh with the compilers alone, so its result depends on them
# and on the target, not on this build's type or flags: it runs in the
# builds that set neither (a RelWithDebInfo build without flags of its
# own), once per compiler and word size.
string(STRIP "${CMAKE_C_FLAGS} ${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS}" own_flags)
if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo" AND own_flags STREQUAL "")
  artifact_test(libraries.build_types
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/libraries.build_types.sh ${PROJECT_SOURCE_DIR}
      ${CMAKE_C_COMPILER} ${CMAKE_CXX_COMPILER} ${CMAKE_TOOLCHAIN_FILE} ${c_target_option})
else()
  left_out(libraries.build_types "it builds afresh with this build's compilers alone; \
the builds of the same compilers without a build type or flags of their own run it")
endif()

# The link matrix: gcc and clang, with and without link-time optimization,
# with each linker, installed and embedded. It links with gcc and with
# clang itself: it runs in the gcc builds, once per word size.
if(CMAKE_C_COMPILER_ID STREQUAL "GNU")
  artifact_test(libraries.link_matrix
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/libraries.link_matrix.sh ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}
      ${matrix_gcc} ${matrix_clang} ${CMAKE_TOOLCHAIN_FILE})
else()
  left_out(libraries.link_matrix "it links with gcc and with clang itself; the gcc build of \
this word size runs it")
endif()
