# What the toolchain files share for the platforms whose SDK, NDK or C
# library this machine need not have (macOS, iOS, FreeBSD, Android, Windows
# on Arm64): clang and lld alone, or the compilers that the user names
# (-DCMAKE_C_COMPILER=..., told the target too), with LLVM's archiver. The
# including file sets CMAKE_SYSTEM_NAME, CMAKE_SYSTEM_PROCESSOR and
# dysize_clang_target, clang's target, which names the oldest OS version
# the libraries load on. The library needs no C library, and its programs'
# links need the platform's: without it no program is linked (the configure
# step's checks make archives), and the tests that run programs are left
# out, saying why; a build with the platform's SDK or sysroot runs them
# where it can (CMAKE_SYSROOT, or the user's flags).
set(CMAKE_C_COMPILER_TARGET ${dysize_clang_target})
set(CMAKE_CXX_COMPILER_TARGET ${dysize_clang_target})
if(NOT CMAKE_C_COMPILER)
  set(CMAKE_C_COMPILER clang)
endif()
if(NOT CMAKE_CXX_COMPILER)
  set(CMAKE_CXX_COMPILER clang++)
endif()
if(NOT CMAKE_AR)
  set(CMAKE_AR llvm-ar CACHE FILEPATH "LLVM's archiver, which writes the target's archive format")
endif()
set(CMAKE_RANLIB llvm-ranlib CACHE FILEPATH "LLVM's ranlib")
set(CMAKE_NM llvm-nm CACHE FILEPATH "LLVM's nm, which reads every object format")
set(CMAKE_OBJDUMP llvm-objdump CACHE FILEPATH "LLVM's objdump, which reads every object format")
# Apple's: its C++ library is libc++ (which the library's code does not
# need); and run paths, which CMake's platform gives only on a Mac (where it
# asks sw_vers), so that the library's install name is @rpath's.
if(CMAKE_SYSTEM_NAME MATCHES "^(Darwin|iOS)$")
  set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)
  set(CMAKE_SHARED_LIBRARY_RUNTIME_C_FLAG "-Wl,-rpath,")
  set(CMAKE_SHARED_LIBRARY_RUNTIME_CXX_FLAG "-Wl,-rpath,")
endif()
# lld: ld64.lld for Mach-O, ld.lld for ELF, lld-link for PE, by the target;
# after the user's own linker flags too, which take the place of the
# initial ones (no other linker here links for these platforms).
foreach(dysize_kind IN ITEMS EXE SHARED MODULE)
  set(CMAKE_${dysize_kind}_LINKER_FLAGS_INIT -fuse-ld=lld)
  if(DEFINED CACHE{CMAKE_${dysize_kind}_LINKER_FLAGS}
     AND NOT "$CACHE{CMAKE_${dysize_kind}_LINKER_FLAGS}" MATCHES "-fuse-ld=")
    set(CMAKE_${dysize_kind}_LINKER_FLAGS "$CACHE{CMAKE_${dysize_kind}_LINKER_FLAGS} -fuse-ld=lld")
  endif()
endforeach()
if(NOT CMAKE_SYSROOT)
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  set(dysize_runs_no_program ON)
  set(dysize_links_no_program ON)
  # (Nor the system libraries that CMake's Windows platform adds.)
  if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    set(CMAKE_C_STANDARD_LIBRARIES "" CACHE STRING "No system library: none is here")
    set(CMAKE_CXX_STANDARD_LIBRARIES "" CACHE STRING "No system library: none is here")
  endif()
endif()

# Nothing of the build machine's libraries or headers is the target's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
