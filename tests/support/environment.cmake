# What the test scripts are told of the build (dysize_tier gives it to each).

# The gprof of the target's binutils (aarch64-linux-gnu-gprof beside
# aarch64-linux-gnu-objdump), or the system's.
string(REGEX REPLACE "objdump$" "gprof" gprof "${CMAKE_OBJDUMP}")
if(NOT EXISTS "${gprof}")
  set(gprof gprof)
endif()
# 64-bit Windows' gprof reads call counts that MinGW-w64's profiler did not
# write (each count is shown with 2^33 added); there the gprof tests check
# the profile's calls and callers, and print the count without checking it.
if(WIN32 AND dysize_processor STREQUAL "x86_64")
  set(gprof_count_unchecked --count-unchecked)
else()
  set(gprof_count_unchecked "")
endif()

string(JOIN " " emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
set(dysize_test_environment
  "DYSIZE_EMULATOR=${emulator}" "NM=${CMAKE_NM}" "OBJDUMP=${CMAKE_OBJDUMP}" "GPROF=${gprof}" "READELF=${CMAKE_READELF}"
  "DYSIZE_SANITIZED=${DYSIZE_SANITIZED}" "DYSIZE_EXE_SUFFIX=${CMAKE_EXECUTABLE_SUFFIX}"
  "DYSIZE_INSTALLS=$<BOOL:${DYSIZE_INSTALL}>")

# On Windows the scripts' programs are text programs of Windows, whose lines
# end in CR LF; the programs that they build of a user's find the compiler's
# run-time DLLs (libstdc++, libgcc, winpthread) on the path, as a user's
# would, and so does profiled.gprof's count.
if(WIN32)
  set(runtime_dirs "")
  foreach(dll IN ITEMS libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
      OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(dll_dir "${dll_path}" DIRECTORY)
    list(APPEND runtime_dirs "${dll_dir}")
  endforeach()
  # (dysize_tier gives it as one entry: its ; would split a list.)
  string(JOIN "\\;" dysize_wine_path ${runtime_dirs})
  list(APPEND dysize_test_environment
    "DYSIZE_WINDOWS=1" "DYSIZE_MSVC_LIB=$<BOOL:${DYSIZE_DLLTOOL}>"
    "DYSIZE_GPROF_COUNT_UNCHECKED=${gprof_count_unchecked}")
endif()
