# On the board (tests/support/firmware): the deciding years, both ends of
# the range, around zero and a prime stride over every int; and, on a core
# without a divide instruction, a dysize that divides faults there.
option(DYSIZE_FIRMWARE_SWEEP "Add firmware.sweep: every int on the board (minutes under emulation)" OFF)
if(no_board)
  left_out(firmware.board "${no_board}")
  left_out(firmware.division_faults "${no_board}")
  left_out(firmware.board_fails "${no_board}")
  left_out(firmware.board_traps "${no_board}")
  return()
endif()

# How many years board_test.c's sweep checks: every int where int has 16
# bits (the data model IP16, AVR's), else a stride of 16381 from 0 up to
# the last int below 2^32 (or, with DYSIZE_FULL_SWEEP, every one).
if(DYSIZE_DATA_MODEL STREQUAL "IP16")
  set(every_int 65536)
  set(board_sweep_years ${every_int})
else()
  math(EXPR every_int "1 << 32")
  math(EXPR board_sweep_years "(${every_int} - 1) / 16381 + 1")
endif()
set(board_check ${support}/firmware/board_check.sh)

board_program(board_test ${support}/firmware/board_test.c dysize::dysize)
add_test(NAME firmware.board COMMAND ${board_check} ${board_sweep_years} ${emulator} $<TARGET_FILE:board_test>)
set_tests_properties(firmware.board PROPERTIES TIMEOUT 120)

# ... and fails on a dysize wrong for one year.
add_library(wrong_dysize STATIC wrong_dysize.c)
target_include_directories(wrong_dysize PRIVATE ${PROJECT_SOURCE_DIR}/include)
dysize_no_lto(wrong_dysize)  # (an archive that any ar makes: avr-ar has no LTO plugin)
board_program(board_test_wrong ${support}/firmware/board_test.c wrong_dysize)
target_include_directories(board_test_wrong PRIVATE ${PROJECT_SOURCE_DIR}/include)
add_test(NAME firmware.board_fails
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/firmware.board_fails.sh ${board_sweep_years} ${emulator}
    $<TARGET_FILE:board_test_wrong>)
set_tests_properties(firmware.board_fails PROPERTIES TIMEOUT 300)

# ... and ends its run, saying why, on an exception.
if(no_traps)
  left_out(firmware.board_traps "${no_traps}")
else()
  add_library(trapping_dysize STATIC trapping_dysize.c)
  target_include_directories(trapping_dysize PRIVATE ${PROJECT_SOURCE_DIR}/include)
  dysize_no_lto(trapping_dysize)
  board_program(board_test_trapping ${support}/firmware/board_test.c trapping_dysize)
  target_include_directories(board_test_trapping PRIVATE ${PROJECT_SOURCE_DIR}/include)
  add_test(NAME firmware.board_traps
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/firmware.board_traps.sh ${emulator} $<TARGET_FILE:board_test_trapping>)
  set_tests_properties(firmware.board_traps PROPERTIES TIMEOUT 120)
endif()

if(DYSIZE_FIRMWARE_SWEEP)
  board_program(board_sweep ${support}/firmware/board_test.c dysize::dysize)
  target_compile_definitions(board_sweep PRIVATE DYSIZE_FULL_SWEEP)
  add_test(NAME firmware.sweep COMMAND ${board_check} ${every_int} ${emulator} $<TARGET_FILE:board_sweep>)
  set_tests_properties(firmware.sweep PROPERTIES TIMEOUT 3600 LABELS sweep)
endif()

# The fixture that divides, built for the same core's family with division
# (ARMv7-M's sdiv, RISC-V's M extension): the family's file says how.
if(dividing_options)
  add_library(dividing_dysize STATIC dividing_dysize.c)
  target_include_directories(dividing_dysize PRIVATE ${PROJECT_SOURCE_DIR}/include)
  target_compile_options(dividing_dysize PRIVATE ${dividing_options} -O2)
  dysize_no_lto(dividing_dysize)  # (machine code for the check to read)
  board_program(board_test_dividing ${support}/firmware/board_test.c dividing_dysize)
  target_include_directories(board_test_dividing PRIVATE ${PROJECT_SOURCE_DIR}/include)
  add_test(NAME firmware.division_faults
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/firmware.division_faults.sh $<TARGET_FILE:dividing_dysize>
      ${emulator} $<TARGET_FILE:board_test_dividing>)
  set_tests_properties(firmware.division_faults PROPERTIES TIMEOUT 120)
else()
  left_out(firmware.division_faults "${divides}")
endif()
