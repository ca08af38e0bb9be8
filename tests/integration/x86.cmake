# The tests that build for the machine that runs them: x86 alone.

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
  # (Without a toolchain file, nothing would tell clang the target.)
  set(matrix_clang - -)
else()
  set(matrix_clang clang clang++)
endif()

# The install rules, once per word size (a user's build: with gcc).
set(with_gcc OFF)
if(CMAKE_C_COMPILER_ID STREQUAL "GNU")
  set(with_gcc ON)
endif()
dysize_role(install-rules install_rules why ${with_gcc} "with gcc")
if(install_rules)
  artifact_test(install.configurations
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/install.configurations.sh ${PROJECT_SOURCE_DIR}
      ${CMAKE_C_COMPILER} ${CMAKE_CXX_COMPILER} ${CMAKE_TOOLCHAIN_FILE})
else()
  left_out(install.configurations "it checks the install rules, whatever compiles them; ${why}")
endif()

# Every build type, afresh with the compilers alone: once per compiler and
# word size (a user's build: one without a build type or flags of its own).
string(STRIP "${CMAKE_C_FLAGS} ${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS}" own_flags)
set(plain OFF)
if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo" AND own_flags STREQUAL "")
  set(plain ON)
endif()
dysize_role(build-types build_types why ${plain} "without a build type or flags of its own")
if(build_types)
  artifact_test(libraries.build_types
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/libraries.build_types.sh ${PROJECT_SOURCE_DIR}
      ${CMAKE_C_COMPILER} ${CMAKE_CXX_COMPILER} ${CMAKE_TOOLCHAIN_FILE} ${dysize_c_target_option})
else()
  left_out(libraries.build_types "it builds afresh with this build's compilers alone; ${why}")
endif()

# The link matrix links with gcc and clang itself: once per word size (a
# user's build: with gcc).
dysize_role(link-matrix link_matrix why ${with_gcc} "with gcc")
if(link_matrix)
  artifact_test(libraries.link_matrix
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/libraries.link_matrix.sh ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}
      ${matrix_gcc} ${matrix_clang} ${CMAKE_TOOLCHAIN_FILE})
else()
  left_out(libraries.link_matrix "it links with gcc and with clang itself; ${why}")
endif()
