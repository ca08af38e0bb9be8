# The firmware builds' emulated board (docs/firmware.md): sets board,
# emulator, board_sources, and no_board (the reason); and dysize_family.
set(here ${CMAKE_CURRENT_LIST_DIR})
set(board "")
# dysize_core_board(CORE OUT): the board that scripts/builds.txt's records
# name for CORE: that of the record whose Cache sets DYSIZE_CORE to it, or
# whose Cores name it (the M0+'s code runs on the M0's board, the M23's on
# the M33's); empty where none does.
function(dysize_core_board core out)
  set(found "")
  foreach(name IN LISTS dysize_records)
    if("DYSIZE_CORE=${core}" IN_LIST dysize_records_${name}_Cache
       OR " ${dysize_records_${name}_Cores} " MATCHES " ${core} ")
      set(found "${dysize_records_${name}_Board}")
      break()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The family's own file (family/FAMILY.cmake, FAMILY the processor without
# its word size: arm, riscv, avr, xtensa) sets board, board_sources, the
# emulator's machine options, DYSIZE_QEMU_SYSTEM, board_serial (ON: the
# program prints its end on the serial line, else it speaks semihosting and
# is linked with boards/BOARD.ld), no_traps (why the core takes no
# exception, if it takes none), and the fixture that divides:
# dividing_options, the options of a core of the family that divides, or
# divides, why there is none.
string(REGEX REPLACE "32$" "" dysize_family "${dysize_processor}")
set(board_serial OFF)
set(no_traps "")
set(dividing_options "")
set(divides "")
if(EXISTS ${here}/family/${dysize_family}.cmake)
  include(${here}/family/${dysize_family}.cmake)
endif()
list(APPEND dysize_test_environment DYSIZE_FAMILY=${dysize_family})

if(NOT EXISTS ${here}/family/${dysize_family}.cmake)
  set(no_board "no family file tests/support/firmware/family/${dysize_family}.cmake")
elseif(NOT board)
  set(no_board "no emulated board is known for ${DYSIZE_CORE}")
elseif(NOT DYSIZE_QEMU_SYSTEM)
  set(no_board "no ${CMAKE_SYSTEM_PROCESSOR} qemu-system is installed (scripts/deps firmware)")
else()
  set(no_board "")
  list(APPEND board_sources ${here}/board.c)
  add_library(board_support OBJECT ${board_sources})
  target_include_directories(board_support PUBLIC ${here})
  dysize_apply_project_flags(board_support)
  if(board_serial)
    # (The program prints its end, which the emulator cannot be told.)
    set(emulator ${here}/serial_run.sh 60 ${DYSIZE_QEMU_SYSTEM} -M ${board} -nographic -monitor none
      -serial stdio -bios)
  else()
    set(emulator ${DYSIZE_QEMU_SYSTEM} ${machine} -nographic -monitor none -serial none
      -semihosting-config enable=on,target=native -kernel)
    target_link_options(board_support INTERFACE -nostdlib -nostartfiles -L${here}/boards -T ${board}.ld)
    file(GLOB board_scripts ${here}/boards/*.ld)
    set_property(TARGET board_support APPEND PROPERTY INTERFACE_LINK_DEPENDS ${board_scripts})
  endif()
  # (No memset or memcpy calls: no C library provides them here.)
  target_compile_options(board_support PRIVATE $<$<C_COMPILER_ID:GNU>:-fno-tree-loop-distribute-patterns>)
endif()

# A board program of SOURCE against LIBRARY (libgcc last, for the oracle).
function(board_program name source library)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${library} board_support gcc)
  dysize_apply_project_flags(${name})
  target_compile_options(${name} PRIVATE $<$<C_COMPILER_ID:GNU>:-fno-tree-loop-distribute-patterns>)
endfunction()
