# The install: components Runtime (what programs load) and Development.
include(CMakePackageConfigHelpers)

set(dysize_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/dysize)
set(dysize_archive_dir ${CMAKE_INSTALL_LIBDIR})
# A firmware build is for one core and calling convention (DYSIZE_VARIANT):
# its archive and package go apart (lib/VARIANT, dysize-VARIANT), and its
# version file refuses a project of another variant, so that several cores
# install into one prefix.
if(NOT dysize_has_shared_libraries AND DYSIZE_VARIANT)
  set(dysize_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/dysize-${DYSIZE_VARIANT})
  set(dysize_archive_dir ${CMAKE_INSTALL_LIBDIR}/${DYSIZE_VARIANT})
endif()

install(FILES ${PROJECT_SOURCE_DIR}/include/dysize.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development)
set(dysize_libraries dysize_static)
if(TARGET dysize)
  list(APPEND dysize_libraries dysize)
endif()
if(TARGET dysize_p)
  list(APPEND dysize_libraries dysize_p)
endif()
install(TARGETS ${dysize_libraries} EXPORT dysizeTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_SKIP
  ARCHIVE DESTINATION ${dysize_archive_dir} COMPONENT Development)
# (Mach-O's -ldysize takes the link libdysize.dylib, a developer's file;
# ELF's takes the linker script below.)
if(TARGET dysize AND dysize_format STREQUAL "macho")
  install(TARGETS dysize LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development NAMELINK_ONLY)
endif()

if(TARGET dysize AND dysize_format STREQUAL "elf" AND NOT CMAKE_PLATFORM_NO_VERSIONED_SONAME)
  # (Android's libdysize.so is the library itself.)
  # libdysize.so is a linker script naming dysize/needed.o, then the
  # library (docs/linking.md); its names are relative, so the tree may move.
  set(dysize_link_script
    ${PROJECT_BINARY_DIR}/link-script/$<CONFIG>/$<TARGET_LINKER_FILE_NAME:dysize>)
  file(GENERATE OUTPUT ${dysize_link_script}
    CONTENT "/* GNU ld script: the object that references dysize, then the library */
INPUT(dysize/needed.o $<TARGET_SONAME_FILE_NAME:dysize>)
")
  if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    set(dysize_needed_object ${CMAKE_INSTALL_LIBDIR}/dysize/needed.o)
  else()
    set(dysize_needed_object $<INSTALL_PREFIX>/${CMAKE_INSTALL_LIBDIR}/dysize/needed.o)
  endif()
  target_link_options(dysize INTERFACE $<INSTALL_INTERFACE:${dysize_needed_object}>)
  install(FILES ${dysize_link_script} DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
  install(FILES $<TARGET_OBJECTS:dysize_needed> DESTINATION ${CMAKE_INSTALL_LIBDIR}/dysize
    RENAME needed.o COMPONENT Development)
endif()
if(WIN32)
  # For Microsoft's linkers: dysize.lib, and the .def that lib.exe takes.
  if(dysize_msvc_lib)
    install(FILES ${dysize_msvc_lib} DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/calendar/dysize.def DESTINATION ${CMAKE_INSTALL_LIBDIR}
    COMPONENT Development)
endif()
install(EXPORT dysizeTargets NAMESPACE dysize:: DESTINATION ${dysize_cmake_dir}
  COMPONENT Development)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/dysizeConfig.cmake.in
  ${PROJECT_BINARY_DIR}/dysizeConfig.cmake INSTALL_DESTINATION ${dysize_cmake_dir})
if(NOT dysize_has_shared_libraries AND DYSIZE_VARIANT)
  # (The version number's check, and then the variant's.)
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/dysizeVersionNumber.cmake
    COMPATIBILITY SameMajorVersion)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/dysizeConfigVersionFirmware.cmake.in
    ${PROJECT_BINARY_DIR}/dysizeConfigVersion.cmake @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/dysizeVersionNumber.cmake DESTINATION ${dysize_cmake_dir}
    COMPONENT Development)
else()
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/dysizeConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
endif()
install(FILES ${PROJECT_BINARY_DIR}/dysizeConfig.cmake
  ${PROJECT_BINARY_DIR}/dysizeConfigVersion.cmake DESTINATION ${dysize_cmake_dir}
  COMPONENT Development)

# pkg-config files, written at install time: in /usr they name /usr (which
# pkg-config leaves out of the flags), elsewhere ${pcfiledir}, so that the
# tree may move.
set(dysize_pc_files dysize)
if(TARGET dysize_p)
  list(APPEND dysize_pc_files dysize_p)
endif()
foreach(pc IN LISTS dysize_pc_files)
  set(pc_extra_libs "")
  if(pc STREQUAL "dysize")
    set(pc_description "${PROJECT_DESCRIPTION}")
  else()
    set(pc_description "${PROJECT_DESCRIPTION}, built for profiling with gprof")
    string(APPEND pc_extra_libs " -pg")
    foreach(library IN LISTS dysize_profiler_library)
      string(APPEND pc_extra_libs " -l${library}")
    endforeach()
  endif()
  set(pc_prefix @pc_prefix@)   # these are left for the install step
  set(pc_libdir @pc_libdir@)
  set(pc_includedir @pc_includedir@)
  set(pc_library @pc_library@)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/dysize.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc.in @ONLY)
  install(CODE "
    set(pc_name ${pc})
    set(pc_in [[${PROJECT_BINARY_DIR}/${pc}.pc.in]])
    set(pc_libdir_given [[${dysize_archive_dir}]])
    set(pc_includedir_given [[${CMAKE_INSTALL_INCLUDEDIR}]])
    set(pc_debug_postfix [[${DYSIZE_DEBUG_POSTFIX}]])
    include([[${CMAKE_CURRENT_LIST_DIR}/DysizeInstallPc.cmake]])"
    COMPONENT Development)
endforeach()

# The manual page, compressed, in a section of its own (`man 3dysize dysize`).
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
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man3 COMPONENT Development)
