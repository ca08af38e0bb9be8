# dysize for x86-64 Linux with musl (Debian's musl-tools): musl-gcc for C
# and C++. musl has no C++ runtime: the libraries are linked as C
# (docs/platforms.md).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER musl-gcc)
set(CMAKE_CXX_COMPILER musl-gcc)
set(CMAKE_CXX_COMPILER_WORKS ON)  # (the check would link a C++ runtime)
set(DYSIZE_PLATFORM_HAS_NO_CXX_RUNTIME ON)
# (What the programs must be linked with: install.pkg_config checks it.)
set(DYSIZE_C_LIBRARY musl)
