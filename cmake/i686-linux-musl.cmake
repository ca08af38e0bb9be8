# dysize for 32-bit x86 Linux with musl (Debian's musl-dev:i386):
# i386-linux-musl-gcc, which runs Debian's i386 cross compiler with musl's
# headers, start files and loader, for C and C++. musl has no C++ runtime:
# the libraries are linked as C (docs/platforms.md).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i386-linux-musl-gcc)
set(CMAKE_CXX_COMPILER i386-linux-musl-gcc)
set(CMAKE_CXX_COMPILER_WORKS ON)  # (the check would link a C++ runtime)
# (musl's libc.so has no __stack_chk_fail_local, which the stack
# protector calls from 32-bit x86 code: gcc's libssp_nonshared has it.)
foreach(dysize_lang IN ITEMS C CXX)
  set(CMAKE_${dysize_lang}_STANDARD_LIBRARIES_INIT "-lssp_nonshared")
endforeach()
unset(dysize_lang)
set(DYSIZE_PLATFORM_HAS_NO_CXX_RUNTIME ON)
# (What the programs must be linked with: install.pkg_config checks it.)
set(DYSIZE_C_LIBRARY musl)
