# Warnings and hardening for this project's own targets, and what the
# profiled variant needs of the platform. The flags are private to each
# target, so nothing here is passed on to consumers of the package.

# The processor family, in one spelling: i386, x86_64, aarch64, arm, s390x,
# ppc64le, riscv64, mips64el, ...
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
  # Firmware: nothing of a hosted C library is assumed, and nothing is
  # linked but the test programs, whose start-up and linker scripts are the
  # tests' own. The stack protector is left out: its checks call into a
  # guard and a handler (__stack_chk_guard, __stack_chk_fail) that a
  # firmware need not have (dysize, which has no arrays, had no check).
  list(REMOVE_ITEM dysize_compile_options -fstack-protector-strong)
  list(APPEND dysize_compile_options -ffreestanding -frecord-gcc-switches)
  set(dysize_link_options "")
elseif(dysize_processor STREQUAL "wasm32")
  # WebAssembly: no stack protector, whose guard neither C library defines
  # (nor needs: a wasm function's return address is not in its memory), and
  # none of ELF's or PE's link options.
  list(REMOVE_ITEM dysize_compile_options -fstack-protector-strong)
  set(dysize_link_options "")
elseif(WIN32)
  # PE's hardening, no time stamp, and the compiler's run-time libraries
  # linked in (docs/windows.md, "What is built").
  set(dysize_link_options -fstack-protector-strong -static
    LINKER:--dynamicbase LINKER:--nxcompat LINKER:--no-insert-timestamp)
  if(dysize_processor STREQUAL "x86_64")
    list(APPEND dysize_link_options LINKER:--high-entropy-va)
  endif()
else()
  # The compiler's options are kept in the objects, for checking.
  list(APPEND dysize_compile_options -frecord-gcc-switches)
  # What the processor has against control-flow hijacking: x86's CET
  # (indirect branch tracking and the shadow stack), ARMv8's BTI and
  # pointer authentication, which ELF's notes mark.
  if(dysize_processor MATCHES "^(i386|x86_64)$")
    list(APPEND dysize_compile_options -fcf-protection=full)
  elseif(dysize_processor STREQUAL "aarch64")
    list(APPEND dysize_compile_options -mbranch-protection=standard)
  endif()
  set(dysize_link_options
    LINKER:-z,relro LINKER:-z,now
    LINKER:-z,noexecstack
    LINKER:--as-needed)
endif()
if(dysize_processor STREQUAL "arm")
  # 32-bit ARM's compiler notes, in the tests, where GCC 7.1 changed how some
  # arguments of C++ templates are passed; nothing here is built against an
  # older compiler.
  list(APPEND dysize_compile_options -Wno-psabi)
endif()

# The profiler's entry hook: on x86 dysize calls mcount itself; elsewhere
# its calling sequence is one that C cannot follow, and -pg makes the call
# (docs/platforms.md).
set(dysize_profiler_library "")
# On Windows, MinGW-w64's -pg makes the call, into its libgmon.a.
if(WIN32)
  if(dysize_processor STREQUAL "x86_64")
    set(dysize_profiler_hook __fentry__)
  else()
    set(dysize_profiler_hook mcount)
  endif()
  set(dysize_hook_in_source OFF)
  set(dysize_profiler_library gmon)
elseif(dysize_processor MATCHES "^(i386|x86_64)$")
  set(dysize_profiler_hook mcount)
  set(dysize_hook_in_source ON)
elseif(dysize_processor STREQUAL "arm")
  set(dysize_profiler_hook __gnu_mcount_nc)
  set(dysize_hook_in_source OFF)
else()
  set(dysize_profiler_hook _mcount)
  set(dysize_hook_in_source OFF)
endif()

# Adds the flags to the given targets; with DYSIZE_WERROR (the project's own
# builds: its presets, scripts and CI) their warnings are errors.
function(dysize_apply_project_flags)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE ${dysize_compile_options})
    target_link_options(${target} PRIVATE ${dysize_link_options})
    if(DYSIZE_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endforeach()
endfunction()

# The profiled library is built where the platform's C library has the
# profiler's hook (Debian's own C library and MinGW-w64 have it; musl has
# none).
# Without an operating system there is no profiler to count calls (and the
# check, which only compiles there, would find any name).
if(NOT dysize_has_shared_libraries)
  set(dysize_has_profiler_hook OFF)
else()
  include(CheckFunctionExists)
  set(CMAKE_REQUIRED_LIBRARIES ${dysize_profiler_library})
  check_function_exists(${dysize_profiler_hook} dysize_has_profiler_hook)
  unset(CMAKE_REQUIRED_LIBRARIES)
endif()
if(dysize_has_shared_libraries AND NOT dysize_has_profiler_hook)
  message(STATUS "dysize: the profiled library is not built: the C library has no "
    "profiler's hook ${dysize_profiler_hook}")
endif()
