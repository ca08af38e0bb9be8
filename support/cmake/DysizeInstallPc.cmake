# Writes one pkg-config file at install time (included by the install
# script, with pc_name, pc_in, the install directories as given, and the
# suffix of a Debug build's libraries).

# A relative prefix (cmake --install --prefix DIR) is taken from the
# directory that the install runs in, as CMake's own rules take it: an
# install script's current source directory.
get_filename_component(CMAKE_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
if(CMAKE_INSTALL_CONFIG_NAME STREQUAL "Debug")
  set(pc_library "${pc_name}${pc_debug_postfix}")
else()
  set(pc_library "${pc_name}")
endif()
function(dysize_pc_dir given out)
  if(IS_ABSOLUTE "${given}")
    set(full "${given}")
  else()
    set(full "${CMAKE_INSTALL_PREFIX}/${given}")
  endif()
  set(${out} "${full}" PARENT_SCOPE)
endfunction()

# Is PATH the prefix or below it? Then VAR is its path relative to the
# prefix ("" for the prefix itself), and otherwise undefined.
function(dysize_pc_under path var)
  file(RELATIVE_PATH rel "${CMAKE_INSTALL_PREFIX}" "${path}")
  if(NOT rel MATCHES "^\\.\\.(/|$)" AND NOT IS_ABSOLUTE "${rel}")
    set(${var} "${rel}" PARENT_SCOPE)
  else()
    unset(${var} PARENT_SCOPE)
  endif()
endfunction()

dysize_pc_dir("${pc_libdir_given}" libdir_full)
dysize_pc_dir("${pc_includedir_given}" includedir_full)
set(pcdir_full "${libdir_full}/pkgconfig")

dysize_pc_under("${pcdir_full}" pcdir_rel)
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(pc_prefix /usr)
elseif(DEFINED pcdir_rel)
  file(RELATIVE_PATH up "${pcdir_full}" "${CMAKE_INSTALL_PREFIX}")
  set(pc_prefix "\${pcfiledir}/${up}")
else()
  set(pc_prefix "${CMAKE_INSTALL_PREFIX}")
endif()
foreach(dir IN ITEMS libdir includedir)
  dysize_pc_under("${${dir}_full}" rel)
  if(DEFINED rel AND rel STREQUAL "")
    set(pc_${dir} "\${prefix}")
  elseif(DEFINED rel)
    set(pc_${dir} "\${prefix}/${rel}")
  else()
    set(pc_${dir} "${${dir}_full}")
  endif()
endforeach()

set(pc_file "${pcdir_full}/${pc_name}.pc")
message(STATUS "Installing: $ENV{DESTDIR}${pc_file}")
configure_file("${pc_in}" "$ENV{DESTDIR}${pc_file}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${pc_file}")
