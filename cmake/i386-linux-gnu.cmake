# Builds dysize for 32-bit x86 Linux (ELF32, Intel 80386) with Debian's i386
# cross toolchain (crossbuild-essential-i386): i686-linux-gnu-gcc and -g++ by
# default, or clang when CMAKE_C_COMPILER and CMAKE_CXX_COMPILER name it,
# which is then told the target.
#
# x86-64 Linux runs 32-bit programs natively, so the tests run as they are;
# with the prefix /usr the libraries go to Debian's multiarch directory for
# i386, where Debian's i386 packages (GoogleTest, Google Benchmark) are found.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)

if(NOT CMAKE_C_COMPILER)
  set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
endif()
if(NOT CMAKE_CXX_COMPILER)
  set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
endif()
# Used by clang only; gcc's cross compilers know their target.
set(CMAKE_C_COMPILER_TARGET i686-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET i686-linux-gnu)
