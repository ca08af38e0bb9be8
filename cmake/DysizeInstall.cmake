# Installs the header, the three libraries, a relocatable CMake package and
# pkg-config files, and the manual page; and sets up CPack's DEB and TGZ.
include(CMakePackageConfigHelpers)

set(dysize_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/dysize)

install(FILES ${PROJECT_SOURCE_DIR}/include/dysize.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS dysize dysize_static dysize_p EXPORT dysizeTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT dysizeTargets NAMESPACE dysize:: DESTINATION ${dysize_cmake_dir})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/dysizeConfig.cmake.in
  ${PROJECT_BINARY_DIR}/dysizeConfig.cmake INSTALL_DESTINATION ${dysize_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/dysizeConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/dysizeConfig.cmake
  ${PROJECT_BINARY_DIR}/dysizeConfigVersion.cmake DESTINATION ${dysize_cmake_dir})

# pkg-config files find the prefix from where they are installed, so that
# they follow the prefix given at install time.
file(RELATIVE_PATH pc_up /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" pc_up "${pc_up}")
foreach(pc IN ITEMS dysize dysize_p)
  if(pc STREQUAL "dysize")
    set(pc_description "${PROJECT_DESCRIPTION}")
  else()
    set(pc_description "${PROJECT_DESCRIPTION}, built for profiling with gprof")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/dysize.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${pc}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()

# The manual page is installed compressed, as Debian's are.
find_program(DYSIZE_GZIP gzip)
if(DYSIZE_GZIP)
  set(man_page ${PROJECT_BINARY_DIR}/dysize.3.gz)
  add_custom_command(OUTPUT ${man_page}
    COMMAND ${DYSIZE_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/man/dysize.3 > ${man_page}
    DEPENDS ${PROJECT_SOURCE_DIR}/man/dysize.3 VERBATIM)
  add_custom_target(dysize_man_page ALL DEPENDS ${man_page})
else()
  set(man_page ${PROJECT_SOURCE_DIR}/man/dysize.3)
endif()
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man3)

# Packages: cpack -G DEB (configured with -DCMAKE_INSTALL_PREFIX=/usr) and
# cpack -G TGZ, in the build directory.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE i386)
else()
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
endif()
set(CPACK_PACKAGE_NAME libdysize-dev)
set(CPACK_PACKAGE_VENDOR "The dysize developers")
set(DYSIZE_PACKAGE_MAINTAINER "The dysize developers <dysize@localhost>"
  CACHE STRING "Maintainer named in the packages")
set(CPACK_PACKAGE_CONTACT "${DYSIZE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "days in a year of the proleptic Gregorian calendar (C library)")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}
 dysize(year) returns 366 for a leap year of the proleptic Gregorian
 calendar and 365 otherwise, for every int year, zero and negative years
 included. It is thread-safe and async-signal-safe and never fails.
 .
 This package holds the header, the shared and static libraries, the
 profiled static library libdysize_p.a for gprof, a CMake package,
 pkg-config files and the manual page dysize(3).")
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_FILE_NAME
  "${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}")
set(CPACK_GENERATOR DEB TGZ)
include(CPack)
