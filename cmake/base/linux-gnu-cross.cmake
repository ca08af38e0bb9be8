# What the Linux cross toolchain files share: Debian's cross compilers
# <triplet>-gcc and -g++, for the triplet, processor and qemu-user emulator
# that the including file sets in dysize_cross_triplet,
# dysize_cross_processor and dysize_cross_qemu (empty: none runs its
# programs, and the tests that run none are built alone). The tests run under
# qemu-user with the cross toolchain's libraries as the root of the
# programs' files, GoogleTest's test discovery included.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${dysize_cross_processor})
set(CMAKE_LIBRARY_ARCHITECTURE ${dysize_cross_triplet})

set(CMAKE_C_COMPILER ${dysize_cross_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${dysize_cross_triplet}-g++)
if(dysize_cross_qemu)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${dysize_cross_qemu} -L /usr/${dysize_cross_triplet})
else()
  set(dysize_runs_no_program ON)
endif()
