# dysize for 32-bit x86 Linux with musl: Debian's i386 cross compiler, told
# musl's headers, start files and loader by the gcc configuration file that
# musl-dev:i386 ships for musl-gcc. musl has no C++ runtime: the libraries
# are linked as C (docs/platforms.md).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER_WORKS ON)  # (the check would link a C++ runtime)
set(dysize_musl_gcc_config /usr/lib/i386-linux-musl/musl-gcc.specs)
if(NOT EXISTS ${dysize_musl_gcc_config})
  message(FATAL_ERROR "dysize: ${dysize_musl_gcc_config} is missing (Debian: musl-dev:i386)")
endif()
# (musl's libc.so has no __stack_chk_fail_local, which the stack
# protector calls from 32-bit x86 code: gcc's libssp_nonshared has it.)
foreach(dysize_lang IN ITEMS C CXX)
  set(CMAKE_${dysize_lang}_FLAGS_INIT "-specs=${dysize_musl_gcc_config}")
  set(CMAKE_${dysize_lang}_STANDARD_LIBRARIES_INIT "-lssp_nonshared")
endforeach()
unset(dysize_lang)
set(DYSIZE_PLATFORM_HAS_NO_CXX_RUNTIME ON)
