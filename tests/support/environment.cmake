# What the test scripts are told of the build.

string(REGEX REPLACE "objdump$" "gprof" gprof "${CMAKE_OBJDUMP}")
if(NOT EXISTS "${gprof}")
  set(gprof gprof)
endif()
# (64-bit Windows' gprof misreads MinGW-w64's call counts: not checked there.)
if(WIN32 AND dysize_processor STREQUAL "x86_64")
  set(gprof_count_unchecked --count-unchecked)
else()
  set(gprof_count_unchecked "")
endif()

# The target's run-time libraries, whose routines name its divisions
# (libraries.no_division.sh): the compiler's (libgcc, or compiler-rt's
# builtins) and the static C library (where alpha's glibc has __reml).
set(runtime_libraries "")
foreach(query IN ITEMS -print-libgcc-file-name -print-file-name=libc.a)
  execute_process(COMMAND ${CMAKE_C_COMPILER} ${dysize_query_flags} ${query}
    OUTPUT_VARIABLE library OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
  if(status EQUAL 0 AND IS_ABSOLUTE "${library}" AND EXISTS "${library}")
    get_filename_component(library "${library}" REALPATH)
    list(APPEND runtime_libraries "${library}")
  endif()
endforeach()
# Their division routines, written once for the build's checks.
set(division_routines ${CMAKE_CURRENT_BINARY_DIR}/division_routines.txt)
add_custom_command(OUTPUT ${division_routines}
  COMMAND ${CMAKE_COMMAND} -E env NM=${CMAKE_NM} ${CMAKE_CURRENT_LIST_DIR}/division_routines.sh
    ${division_routines} ${runtime_libraries}
  DEPENDS ${runtime_libraries} ${CMAKE_CURRENT_LIST_DIR}/division_routines.sh
  COMMENT "The run-time libraries' division routines" VERBATIM)
add_custom_target(division_routines ALL DEPENDS ${division_routines})

string(JOIN " " emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
set(dysize_test_environment
  "DYSIZE_EMULATOR=${emulator}" "NM=${CMAKE_NM}" "OBJDUMP=${CMAKE_OBJDUMP}" "GPROF=${gprof}" "READELF=${CMAKE_READELF}"
  "AR=${CMAKE_AR}" "STRIP=${CMAKE_STRIP}"
  "DYSIZE_SANITIZED=${DYSIZE_SANITIZED}" "DYSIZE_EXE_SUFFIX=${CMAKE_EXECUTABLE_SUFFIX}"
  "DYSIZE_PROFILER_HOOK=${dysize_profiler_hook}" "DYSIZE_C_TARGET_OPTION=${dysize_c_target_option}"
  "DYSIZE_INSTALLS=$<BOOL:${DYSIZE_INSTALL}>" "DYSIZE_DIVISION_ROUTINES=${division_routines}")

# On Windows, text programs with CR LF, and the compiler's DLLs on the path.
if(WIN32)
  set(runtime_dirs "")
  if(MSVC)  # (clang-cl's programs need no compiler's DLL.)
    set(runtime_dlls "")
  else()
    set(runtime_dlls libstdc++-6.dll libwinpthread-1.dll)
  endif()
  foreach(dll IN LISTS runtime_dlls)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
      OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(dll_dir "${dll_path}" DIRECTORY)
    list(APPEND runtime_dirs "${dll_dir}")
  endforeach()
  string(JOIN "\\;" dysize_wine_path ${runtime_dirs})
  list(APPEND dysize_test_environment
    "DYSIZE_WINDOWS=1" "DYSIZE_MSVC_LIB=$<BOOL:${DYSIZE_DLLTOOL}>"
    "DYSIZE_GPROF_COUNT_UNCHECKED=${gprof_count_unchecked}")
endif()
