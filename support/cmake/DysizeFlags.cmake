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
elseif(WIN32)
  # (docs/windows.md, "What is built".)
  set(dysize_link_options -fstack-protector-strong -static
    LINKER:--dynamicbase LINKER:--nxcompat LINKER:--no-insert-timestamp)
  if(dysize_processor STREQUAL "x86_64")
    list(APPEND dysize_link_options LINKER:--high-entropy-va)
  endif()
else()
  list(APPEND dysize_compile_options -frecord-gcc-switches)
  # x86's CET, ARMv8's BTI and pointer authentication.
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
  # (GCC 7.1's ABI note on 32-bit ARM concerns nothing built here.)
  list(APPEND dysize_compile_options -Wno-psabi)
endif()

# The profiler's entry hook: on x86 dysize calls mcount itself; elsewhere
# -pg makes the call (docs/platforms.md).
set(dysize_profiler_library "")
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

# With DYSIZE_WERROR (the project's own builds) warnings are errors.
function(dysize_apply_project_flags)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE ${dysize_compile_options})
    target_link_options(${target} PRIVATE ${dysize_link_options})
    if(DYSIZE_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endforeach()
endfunction()

# The profiled library, where the C library has the profiler's hook (musl
# has none; firmware has no profiler).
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
