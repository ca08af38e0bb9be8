# Builds dysize for 32-bit x86 Linux (ELF32, Intel 80386) with the host's
# multilib compilers: gcc/g++ by default, or whatever CC and CXX name.
#
# x86-64 Linux runs 32-bit programs natively, so this is no cross build: the
# system name is left to CMake, the tests run as they are, and with the
# prefix /usr the libraries go to Debian's multiarch directory for i386.
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)

set(CMAKE_C_FLAGS_INIT "-m32")
set(CMAKE_CXX_FLAGS_INIT "-m32")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-m32")

# Debian installs the 32-bit libraries of multiarch packages here.
list(APPEND CMAKE_PREFIX_PATH /usr/lib/i386-linux-gnu)
