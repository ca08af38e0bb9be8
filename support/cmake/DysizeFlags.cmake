# Warnings and hardening, private to this project's own targets.

# The processor family, in one spelling.
string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}" dysize_processor)
if(dysize_processor MATCHES "^(i[3-6]86|x86)$")
  set(dysize_processor i386)
elseif(dysize_processor STREQUAL "amd64")
  set(dysize_processor x86_64)
elseif(dysize_processor STREQUAL "arm64")
  set(dysize_processor aarch64)
elseif(dysize_processor MATCHES "^arm")
  set(dysize_processor arm)
endif()

set(dysize_compile_options
  -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
  -fstack-protector-strong)
if(NOT dysize_is_hosted)
  # Firmware: no hosted C library; no stack protector, whose guard and
  # handler a firmware need not have.
  list(REMOVE_ITEM dysize_compile_options -fstack-protector-strong)
  list(APPEND dysize_compile_options -ffreestanding -frecord-gcc-switches)
  set(dysize_link_options "")
elseif(dysize_processor STREQUAL "wasm32")
  # WebAssembly: no stack protector (a return address is not in memory).
  list(REMOVE_ITEM dysize_compile_options -fstack-protector-strong)
  set(dysize_link_options "")
elseif(MSVC)
  # Microsoft's ABI (clang-cl): its warning and hardening options; no
  # default library named in the objects, so that programs of either C
  # run-time library (/MD, /MT) link the archive; no time stamp.
  set(dysize_compile_options /W4 -Wconversion -Wsign-conversion -Wshadow /GS /Zl)
  set(dysize_link_options /DYNAMICBASE /NXCOMPAT /Brepro)
  if(dysize_processor MATCHES "^(aarch64|x86_64)$")  # (64-bit)
    list(APPEND dysize_link_options /HIGHENTROPYVA)
  endif()
elseif(WIN32)
  # (docs/windows.md, "What is built".)
  set(dysize_link_options -fstack-protector-strong -static
    LINKER:--dynamicbase LINKER:--nxcompat LINKER:--no-insert-timestamp)
  if(dysize_processor STREQUAL "x86_64")
    list(APPEND dysize_link_options LINKER:--high-entropy-va)
  endif()
else()
  # (Mach-O has no section for the options.)
  if(dysize_format STREQUAL "elf")
    list(APPEND dysize_compile_options -frecord-gcc-switches)
  endif()
  # (gcc has no stack protector for alpha and hppa.)
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag("-fstack-protector-strong -Werror" dysize_has_stack_protector)
  if(NOT dysize_has_stack_protector)
    list(REMOVE_ITEM dysize_compile_options -fstack-protector-strong)
    message(STATUS "dysize: the compiler has no stack protector for ${CMAKE_SYSTEM_PROCESSOR}: built without one")
  endif()
  # x86's CET, ARMv8's BTI and pointer authentication.
  if(dysize_processor MATCHES "^(i386|x86_64)$")
    list(APPEND dysize_compile_options -fcf-protection=full)
  elseif(dysize_processor STREQUAL "aarch64" AND dysize_format STREQUAL "elf")
    list(APPEND dysize_compile_options -mbranch-protection=standard)
  endif()
  if(dysize_format STREQUAL "macho")
    set(dysize_link_options "")  # (Mach-O's are the linker's defaults.)
  else()
    set(dysize_link_options
      LINKER:-z,relro LINKER:-z,now
      LINKER:-z,noexecstack
      LINKER:--as-needed)
  endif()
endif()
if(dysize_processor STREQUAL "arm")
  # (GCC 7.1's ABI note on 32-bit ARM concerns nothing built here.)
  list(APPEND dysize_compile_options -Wno-psabi)
endif()

# The user's flags and the toolchain file's target, gathered here alone:
# what the probes ask the compilers with (the profiler's hook below, the
# data model, the C library, the tests' run-time libraries), and what the
# tests that build as the build does compile with. For each language (c,
# cxx): dysize_LANG_flags, CMAKE_LANG_FLAGS as a list;
# dysize_LANG_target_option, the option that names the toolchain file's
# target, if any; dysize_LANG_query_flags, the two (dysize_query_flags: C's).
foreach(dysize_lang IN ITEMS C CXX)
  string(TOLOWER ${dysize_lang} dysize_l)
  separate_arguments(dysize_${dysize_l}_flags UNIX_COMMAND "${CMAKE_${dysize_lang}_FLAGS}")
  set(dysize_${dysize_l}_target_option "")
  if(CMAKE_${dysize_lang}_COMPILER_TARGET AND CMAKE_${dysize_lang}_COMPILE_OPTIONS_TARGET)
    set(dysize_${dysize_l}_target_option
      "${CMAKE_${dysize_lang}_COMPILE_OPTIONS_TARGET}${CMAKE_${dysize_lang}_COMPILER_TARGET}")
  endif()
  set(dysize_${dysize_l}_query_flags ${dysize_${dysize_l}_flags} ${dysize_${dysize_l}_target_option})
endforeach()
set(dysize_query_flags ${dysize_c_query_flags})

# A sanitized build checks the code, not the shipped libraries. The flags
# may come in every variable and directory option that CMake has
# (dysize_flags: all of them, a string).
get_cmake_property(dysize_variables VARIABLES)
list(FILTER dysize_variables INCLUDE REGEX
  "^CMAKE_(C|CXX|EXE_LINKER|SHARED_LINKER|MODULE_LINKER)_FLAGS(_[A-Z]+)?$")
set(dysize_flags "")
foreach(dysize_variable IN LISTS dysize_variables)
  string(APPEND dysize_flags " ${${dysize_variable}}")
endforeach()
get_directory_property(dysize_dir_compile_options COMPILE_OPTIONS)
get_directory_property(dysize_dir_link_options LINK_OPTIONS)
if("${dysize_flags} ${dysize_dir_compile_options} ${dysize_dir_link_options}" MATCHES "-fsanitize=")
  set(DYSIZE_SANITIZED ON)
else()
  set(DYSIZE_SANITIZED OFF)
endif()

# The profiler's entry hook: on x86 dysize calls mcount itself; elsewhere
# -pg makes the call (docs/platforms.md).
set(dysize_profiler_library "")
set(dysize_hook_takes_caller OFF)
if(APPLE OR ANDROID OR MSVC OR (WIN32 AND NOT dysize_processor MATCHES "^(i386|x86_64)$"))
  # (Apple's -pg on arm64 calls no hook; Android's and Microsoft's C
  # libraries, and MinGW-w64's beyond x86, have no gprof.)
  set(dysize_profiler_hook "")
  set(dysize_hook_in_source OFF)
  set(dysize_no_hook_reason "${CMAKE_SYSTEM_NAME} on ${CMAKE_SYSTEM_PROCESSOR} has no profiler (gprof) whose hook to call")
elseif(WIN32)
  if(dysize_processor STREQUAL "x86_64")
    set(dysize_profiler_hook __fentry__)
  else()
    set(dysize_profiler_hook mcount)
  endif()
  set(dysize_hook_in_source OFF)
  set(dysize_profiler_library gmon)
elseif(dysize_processor MATCHES "^(i386|x86_64)$" AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(dysize_profiler_hook mcount)
  set(dysize_hook_in_source ON)
elseif(dysize_has_shared_libraries)
  # What an empty function compiled with -pg calls (_mcount, mcount, ...),
  # with the user's flags: but -fno-lto last, since an LTO object holds
  # the compiler's intermediate code, and no call for nm to read.
  set(dysize_probe ${PROJECT_BINARY_DIR}/CMakeFiles/dysize_profiler_hook)
  file(WRITE ${dysize_probe}.c "void dysize_probe(void);\nvoid dysize_probe(void) {}\n")
  execute_process(COMMAND ${CMAKE_C_COMPILER} ${dysize_query_flags} -pg -fno-lto -c ${dysize_probe}.c
      -o ${dysize_probe}.o
    RESULT_VARIABLE dysize_status OUTPUT_VARIABLE dysize_probe_output ERROR_VARIABLE dysize_probe_output)
  set(dysize_undefined "")
  if(dysize_status EQUAL 0)
    execute_process(COMMAND ${CMAKE_NM} -u ${dysize_probe}.o RESULT_VARIABLE dysize_status
      OUTPUT_VARIABLE dysize_undefined ERROR_VARIABLE dysize_probe_output)
  endif()
  string(REGEX MATCH "[_A-Za-z0-9]*mcount[_A-Za-z0-9]*" dysize_profiler_hook "${dysize_undefined}")
  if(NOT dysize_profiler_hook)
    string(STRIP "${dysize_probe_output}" dysize_probe_output)
    if(NOT dysize_status EQUAL 0)
      set(dysize_no_hook_reason "a function compiled with -pg does not compile or cannot be read (${dysize_status}: ${dysize_probe_output})")
    else()
      set(dysize_no_hook_reason "a function compiled with -pg calls no profiler's hook (nm -u: ${dysize_undefined})")
    endif()
  endif()
  set(dysize_hook_in_source OFF)
  # AArch64's hook takes the address that the caller returns to in x0,
  # where gcc's -pg puts it (mov x0, x30) and clang 14's puts nothing: where
  # the probe's call is not given it, dysize calls the hook itself with it.
  # (Elsewhere, as FreeBSD's, the hook is the one that clang's -pg calls.)
  if(dysize_profiler_hook AND dysize_processor STREQUAL "aarch64" AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    execute_process(COMMAND ${CMAKE_OBJDUMP} -d ${dysize_probe}.o OUTPUT_VARIABLE dysize_probe_code ERROR_QUIET)
    if(NOT dysize_probe_code MATCHES "mov[ \t]+x0, x30")
      set(dysize_hook_takes_caller ON)
      message(STATUS "dysize: -pg gives ${dysize_profiler_hook} no caller's address here: the profiled "
        "library calls it itself, with that address")
    endif()
  endif()
endif()

# With DYSIZE_WERROR (the project's own builds) warnings are errors.
if(MSVC)
  set(dysize_werror /WX)
else()
  set(dysize_werror -Werror)
endif()
function(dysize_apply_project_flags)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE ${dysize_compile_options})
    target_link_options(${target} PRIVATE ${dysize_link_options})
    if(DYSIZE_WERROR)
      target_compile_options(${target} PRIVATE ${dysize_werror})
    endif()
  endforeach()
endfunction()

# The profiled library, where the C library has the profiler's hook (musl
# has none; firmware has no profiler).
if(NOT dysize_has_shared_libraries)
  set(dysize_has_profiler_hook OFF)
elseif(NOT dysize_profiler_hook)
  set(dysize_has_profiler_hook OFF)
  message(STATUS "dysize: the profiled library is not built: ${dysize_no_hook_reason}")
elseif(CMAKE_TRY_COMPILE_TARGET_TYPE STREQUAL "STATIC_LIBRARY")
  # (No program links here, so no check can link one to the hook: the
  # profiled library calls what the compiler's -pg calls.)
  set(dysize_has_profiler_hook ON)
  message(STATUS "dysize: the profiled library calls ${dysize_profiler_hook}, as -pg does; no program "
    "links here, so the C library's hook is not looked for")
else()
  include(CheckFunctionExists)
  set(CMAKE_REQUIRED_LIBRARIES ${dysize_profiler_library})
  check_function_exists(${dysize_profiler_hook} dysize_has_profiler_hook)
  unset(CMAKE_REQUIRED_LIBRARIES)
  if(NOT dysize_has_profiler_hook)
    message(STATUS "dysize: the profiled library is not built: the C library has no "
      "profiler's hook ${dysize_profiler_hook}")
  endif()
endif()
