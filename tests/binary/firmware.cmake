# The library is built for the build's core and calling convention,
# whatever flags were added to the build's, and for the core that its row
# names.
add_test(NAME libraries.core_attributes
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/libraries.core_attributes.sh ${CMAKE_C_COMPILER}
    $<TARGET_FILE:dysize::dysize> ${dysize_core_options})
# (A build of the table is checked against the core that its row names.)
if(DYSIZE_BUILD_NAME)
  set_tests_properties(libraries.core_attributes PROPERTIES ENVIRONMENT
    "DYSIZE_ROW=${DYSIZE_BUILD_NAME};DYSIZE_CORE=${DYSIZE_CORE}")
endif()

# This build's library divides by nothing; and so does the source on every
# core of the family, with gcc and clang, at -O2 and -Os, which does not
# depend on the build's core: of the table, the build of each family whose
# record has the role family-cores runs it (Xtensa's: the LX106, the one
# core that its compiler builds for); and a user's build.
add_test(NAME libraries.no_division
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/libraries.no_division.sh $<TARGET_FILE:dysize::dysize>)
# ... and it sees the division of a dysize that divides, built for this
# core (its divide instruction, or the routine of libgcc's that it calls),
# and the loop of one that divides by hand.
planted_library(dividing_static STATIC dividing_dysize.c)
planted_library(looping_static STATIC looping_dysize.c)
add_test(NAME libraries.no_division_planted
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/libraries.no_division_planted.sh
    --divides $<TARGET_FILE:dividing_static> --loops $<TARGET_FILE:looping_static>)
dysize_role(family-cores family_cores why ON "for any core")
if(family_cores)
  add_test(NAME firmware.cores_no_division
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/firmware.cores_no_division.sh ${dysize_family} ${PROJECT_SOURCE_DIR}
      ${CMAKE_CXX_COMPILER} ${CMAKE_TOOLCHAIN_FILE})
  set_tests_properties(firmware.cores_no_division PROPERTIES TIMEOUT 300)
else()
  left_out(firmware.cores_no_division "it checks every core of the family, whatever core builds it; ${why}")
endif()

# The benchmark's cycles per call on the Uno's MCU (bench/avr/cycles.c),
# under simavr, which models time: run once so that it cannot rot (no
# count is judged).
if(board STREQUAL "uno" AND NOT no_board)
  find_program(DYSIZE_SIMAVR simavr DOC "simavr, which runs the AVR benchmark in modelled time")
  board_program(avr_cycles ${PROJECT_SOURCE_DIR}/bench/avr/cycles.c dysize::dysize)
  if(DYSIZE_SIMAVR)
    add_test(NAME bench.avr_cycles
      COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/bench.avr_cycles.sh ${DYSIZE_SIMAVR} ${DYSIZE_CORE}
        $<TARGET_FILE:avr_cycles>)
  else()
    left_out(bench.avr_cycles "simavr is not installed (scripts/deps firmware)")
  endif()
endif()
