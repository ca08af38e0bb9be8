# Builds dysize for 32-bit x86 Linux (ELF32, Intel 80386) with the host's
# multilib compilers: gcc/g++ by default, or whatever CC and CXX name.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)

set(CMAKE_C_FLAGS_INIT "-m32")
set(CMAKE_CXX_FLAGS_INIT "-m32")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-m32")

# Debian installs the 32-bit libraries of multiarch packages here.
list(APPEND CMAKE_PREFIX_PATH /usr/lib/i386-linux-gnu)
