# What the platform has, for the build and for the source check's reading
# of each toolchain file (tests/source/source.builds_table/tiers.cmake),
# from what CMake's platform and the toolchain file say: dysize_is_hosted
# (firmware, CMAKE_SYSTEM_NAME Generic, has no operating system) and
# dysize_has_shared_libraries (CMake's TARGET_SUPPORTS_SHARED_LIBS; not
# WASI's, whose platform says it has them, but whose runtime loads one
# module).
if(CMAKE_SYSTEM_NAME STREQUAL "Generic")
  set(dysize_is_hosted OFF)
else()
  set(dysize_is_hosted ON)
endif()
get_property(dysize_has_shared_libraries GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS)
if(CMAKE_SYSTEM_NAME STREQUAL "WASI")
  set(dysize_has_shared_libraries OFF)
endif()

# The libraries' object format: macho (Apple's platforms), pe (Windows),
# else elf (wasm on WebAssembly, whose one library is an archive).
if(APPLE OR CMAKE_SYSTEM_NAME MATCHES "^(Darwin|iOS|tvOS|watchOS|visionOS)$")
  set(dysize_format macho)
elseif(WIN32)
  set(dysize_format pe)
else()
  set(dysize_format elf)
endif()
