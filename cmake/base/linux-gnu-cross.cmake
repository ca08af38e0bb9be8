# What the Linux cross toolchain files share: Debian's cross compilers
# <triplet>-gcc and -g++ (or clang, where the user names it), for the
# triplet, processor and qemu-user emulator
# that the including file sets in dysize_cross_triplet,
# dysize_cross_processor and dysize_cross_qemu (empty: none runs its
# programs, and the tests that run none are built alone). The tests run under
# qemu-user with the cross toolchain's libraries as the root of the
# programs' files, GoogleTest's test discovery included.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${dysize_cross_processor})
set(CMAKE_LIBRARY_ARCHITECTURE ${dysize_cross_triplet})

# Debian's cross gcc, or the compilers that the user names
# (-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++), which are told the
# target; clang takes Debian's cross libraries and binutils from the cross
# gcc's installation (gcc's cross compilers know their target, and take no
# option for it).
if(NOT CMAKE_C_COMPILER)
  set(CMAKE_C_COMPILER ${dysize_cross_triplet}-gcc)
endif()
if(NOT CMAKE_CXX_COMPILER)
  set(CMAKE_CXX_COMPILER ${dysize_cross_triplet}-g++)
endif()
set(CMAKE_C_COMPILER_TARGET ${dysize_cross_triplet})
set(CMAKE_CXX_COMPILER_TARGET ${dysize_cross_triplet})
# Where they are missing, say which package brings them (the including
# file may say in dysize_cross_packages where that is not g++-<triplet>,
# or which releases have it).
if(NOT dysize_cross_packages)
  set(dysize_cross_packages "Debian's g++-${dysize_cross_triplet}")
endif()
foreach(dysize_cross_tool IN ITEMS gcc g++)
  if(CMAKE_SCRIPT_MODE_FILE)  # (read by a script, which builds nothing)
    break()
  endif()
  # (The cross gcc's installation is what clang takes the libraries from.)
  find_program(dysize_cross_found_${dysize_cross_tool} ${dysize_cross_triplet}-${dysize_cross_tool})
  if(NOT dysize_cross_found_${dysize_cross_tool})
    message(FATAL_ERROR "dysize: ${CMAKE_TOOLCHAIN_FILE} builds with ${dysize_cross_triplet}-gcc and -g++ "
      "(or with clang, over their libraries), and this system has no ${dysize_cross_triplet}-${dysize_cross_tool}: "
      "${dysize_cross_packages} brings it (scripts/deps cross installs it where the release has it, and "
      "scripts/deps --unbuildable lists what a release cannot build)")
  endif()
endforeach()
if(dysize_cross_qemu)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${dysize_cross_qemu} -L /usr/${dysize_cross_triplet})
else()
  set(dysize_runs_no_program ON)
endif()
