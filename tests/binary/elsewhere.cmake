# The libraries of a platform whose loader is not here (macOS, iOS,
# FreeBSD, Android, Windows on Arm64): their files as the platform's tools
# read them, and their machine code swept over every int on a Linux of the
# same processor.

# The Linux build that sweeps the code: the first of the table on the
# Debian architecture of the code's processor (its toolchain file builds
# the sweeping program; none: this machine's own).
set(debian_arch_aarch64 arm64)
set(debian_arch_x86_64 amd64)
set(debian_arch_i386 i386)
set(debian_arch_arm armhf)
set(sweep_toolchain "")
foreach(name IN LISTS dysize_records)
  if(DEFINED debian_arch_${dysize_processor}
     AND "${dysize_records_${name}_Debian}" STREQUAL "${debian_arch_${dysize_processor}}")
    if(dysize_records_${name}_Toolchain)
      set(sweep_toolchain ${PROJECT_SOURCE_DIR}/${dysize_records_${name}_Toolchain})
    else()
      set(sweep_toolchain -)
    endif()
    break()
  endif()
endforeach()

set(libraries $<TARGET_FILE:dysize::dysize> $<TARGET_FILE:dysize::dysize_static>)
if(TARGET dysize_p)
  list(APPEND libraries --profiled $<TARGET_FILE:dysize::dysize_p>)
endif()
if(NOT sweep_toolchain)
  left_out(libraries.bytes_sweep "no build of scripts/builds.txt is Linux on ${CMAKE_SYSTEM_PROCESSOR}, whose programs would sweep its code")
else()
  artifact_test(libraries.bytes_sweep
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/libraries.bytes_sweep.sh ${PROJECT_SOURCE_DIR}
      $<IF:$<BOOL:${DYSIZE_BUILD_NAME}>,${DYSIZE_BUILD_NAME},->
      ${sweep_toolchain} $<IF:$<BOOL:${dysize_profiler_hook}>,${dysize_profiler_hook},-> ${libraries})
  set_tests_properties(libraries.bytes_sweep PROPERTIES TIMEOUT 1800 LABELS sweep)
endif()

artifact_test(libraries.platform
  COMMAND ${CMAKE_COMMAND} -E env DYSIZE_POSTFIX=$<$<CONFIG:Debug>:${DYSIZE_DEBUG_POSTFIX}>
    ${CMAKE_CURRENT_SOURCE_DIR}/libraries.platform.sh ${PROJECT_BINARY_DIR} ${PROJECT_VERSION}
    ${CMAKE_C_COMPILER_TARGET})

# (Mach-O's objects name their code's start ltmp0 in LLVM 14's listings:
# the function's own name is read instead.)
if(dysize_format STREQUAL "macho")
  set(objdump ${support}/macho_objdump.sh)
else()
  set(objdump ${CMAKE_OBJDUMP})
endif()
set(no_division_libraries $<TARGET_FILE:dysize::dysize> $<TARGET_FILE:dysize::dysize_static>)
if(TARGET dysize_p)
  list(APPEND no_division_libraries $<TARGET_FILE:dysize::dysize_p>)
endif()
add_test(NAME libraries.no_division
  COMMAND ${CMAKE_COMMAND} -E env OBJDUMP=${objdump}
    ${CMAKE_CURRENT_SOURCE_DIR}/libraries.no_division.sh ${no_division_libraries})

left_out(libraries.elf "the libraries are checked as their platform reads them: libraries.platform")
left_out(libraries.abi "libabigail reads a library that Linux loads; libraries.platform checks the exports")
left_out(profiled.gprof "no program of the platform's runs here; libraries.bytes_sweep counts the profiled code's calls of the hook")

# docs/platforms.md's recipe, once: it is the same for every toolchain file
# of the base.
dysize_role(docs-recipe recipe why OFF "in no build of a user's (it copies the source and builds it again)")
if(recipe)
  add_test(NAME docs.elsewhere_recipe COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/docs.elsewhere_recipe.sh ${PROJECT_SOURCE_DIR})
else()
  left_out(docs.elsewhere_recipe "${why}")
endif()
