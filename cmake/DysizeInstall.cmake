# Installs the header, the three libraries, a relocatable CMake package and
# pkg-config files, and the manual page.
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

# pkg-config files name the prefix given at install time. Installed into
# /usr, as a distribution's packages are, they name /usr, so that pkg-config
# recognises the system's own directories and leaves them out of the flags;
# anywhere else they find the prefix from where they are installed, so that
# the installed tree may move.
file(RELATIVE_PATH pc_up /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" pc_up "${pc_up}")
set(pc_prefix @pc_prefix@)  # left for the install step
foreach(pc IN ITEMS dysize dysize_p)
  if(pc STREQUAL "dysize")
    set(pc_description "${PROJECT_DESCRIPTION}")
  else()
    set(pc_description "${PROJECT_DESCRIPTION}, built for profiling with gprof")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/dysize.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc.in @ONLY)
  set(pc_file ${CMAKE_INSTALL_LIBDIR}/pkgconfig/${pc}.pc)
  install(CODE "
    if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
      set(pc_prefix /usr)
    else()
      set(pc_prefix [[\${pcfiledir}/${pc_up}]])
    endif()
    message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${pc_file}\")
    configure_file([[${PROJECT_BINARY_DIR}/${pc}.pc.in]]
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${pc_file}\" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/${pc_file}\")")
endforeach()

# The manual page is installed compressed, as Debian's are. The C library's
# manual pages (Debian: manpages-dev) have a dysize.3 of their own, so this
# one takes the section suffix 3dysize, as OpenSSL's pages take 3ssl:
# `man 3dysize dysize` shows it, and it overwrites no other package's file.
set(man_source ${PROJECT_SOURCE_DIR}/man/dysize.3dysize)
find_program(DYSIZE_GZIP gzip)
if(DYSIZE_GZIP)
  set(man_page ${PROJECT_BINARY_DIR}/dysize.3dysize.gz)
  add_custom_command(OUTPUT ${man_page}
    COMMAND ${DYSIZE_GZIP} -9 -n -c ${man_source} > ${man_page}
    DEPENDS ${man_source} VERBATIM)
  add_custom_target(dysize_man_page ALL DEPENDS ${man_page})
else()
  set(man_page ${man_source})
endif()
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man3)
