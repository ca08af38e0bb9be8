# Builds dysize for x86-64 Linux with the musl C library (Debian's
# musl-tools): musl-gcc for C and for C++. musl-gcc runs gcc with musl's
# headers and libraries in place of the system's, so a C++ source sees
# none of the system compiler's C++ headers either (they are built for the
# system's own C library). The library's C++ needs no C++ runtime, and
# Debian has none for musl, so the libraries and programs are linked as C,
# and the tests are those that need no C++ runtime (tests/unit/c_only.cmake). The
# programs run natively, on musl's own dynamic loader.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER musl-gcc)
set(CMAKE_CXX_COMPILER musl-gcc)
set(CMAKE_CXX_COMPILER_WORKS ON)  # (the check would link a C++ runtime)
set(DYSIZE_PLATFORM_HAS_NO_CXX_RUNTIME ON)
