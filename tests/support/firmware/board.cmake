# The firmware builds' board (no operating system): programs run on an
# emulated board by qemu-system, with a start file, semihosting and a
# linker script of each board's, in this directory. Sets board, emulator
# (qemu-system's command, the program last), board_start and, where no
# board runs the core's programs, no_board, the reason.
set(here ${CMAKE_CURRENT_LIST_DIR})
set(board "")
if(dysize_processor STREQUAL "arm")
  # (Code for the M0+ runs on the M0; code for the M23, ARMv8-M's baseline,
  # on the M33.)
  if(DYSIZE_CORE MATCHES "^cortex-m0(plus)?$")
    set(board microbit)
  elseif(DYSIZE_CORE STREQUAL "cortex-m3")
    set(board mps2-an385)
  elseif(DYSIZE_CORE STREQUAL "cortex-m4")
    set(board mps2-an386)
  elseif(DYSIZE_CORE STREQUAL "cortex-m7")
    set(board mps2-an500)
  elseif(DYSIZE_CORE MATCHES "^cortex-m(23|33)$")
    set(board mps2-an505)
  elseif(DYSIZE_CORE STREQUAL "cortex-m55")
    set(board mps3-an547)
  endif()
  set(board_start ${here}/start_cortex_m.c)
  find_program(DYSIZE_QEMU_SYSTEM qemu-system-arm DOC "qemu-system for the boards' tests")
  set(machine -M ${board})
elseif(dysize_processor STREQUAL "riscv32" AND DYSIZE_CORE MATCHES "^rv32[ie]")
  set(board virt-rv32)
  set(board_start ${here}/start_riscv.S ${here}/start_riscv.c)
  enable_language(ASM)
  find_program(DYSIZE_QEMU_SYSTEM qemu-system-riscv32 DOC "qemu-system for the boards' tests")
  # qemu's rv32 processor, with the M (division) and C (compressed code)
  # extensions as the core has them; the others, which dysize's code does
  # not use, as qemu has them (a newer qemu refuses rv32 without A, whose
  # extensions its rv32 has). It runs the E cores' code too, which uses
  # half the registers of I.
  set(cpu rv32)
  foreach(extension IN ITEMS m c)
    if(DYSIZE_CORE MATCHES "^rv32[ie][a-z]*${extension}")
      string(APPEND cpu ",${extension}=true")
    else()
      string(APPEND cpu ",${extension}=false")
    endif()
  endforeach()
  set(machine -M virt -bios none -cpu ${cpu})
endif()

if(NOT board)
  set(no_board "no emulated board is known for ${DYSIZE_CORE}")
elseif(NOT DYSIZE_QEMU_SYSTEM)
  set(no_board "no ${CMAKE_SYSTEM_PROCESSOR} qemu-system is installed (scripts/deps firmware)")
else()
  set(no_board "")
  set(emulator ${DYSIZE_QEMU_SYSTEM} ${machine} -nographic -monitor none -serial none
    -semihosting-config enable=on,target=native -kernel)

  # The board's start-up and output, objects of every board program.
  add_library(board_support OBJECT ${here}/board.c ${board_start})
  target_include_directories(board_support PUBLIC ${here})
  dysize_apply_project_flags(board_support)
  target_link_options(board_support INTERFACE -nostdlib -nostartfiles -L${here}/boards -T ${board}.ld)
  # (A board's script may include another's.)
  file(GLOB board_scripts ${here}/boards/*.ld)
  set_property(TARGET board_support APPEND PROPERTY INTERFACE_LINK_DEPENDS ${board_scripts})
  # (So that gcc does not turn the start files' and tests' loops into calls
  # of memset and memcpy, which no C library provides here.)
  target_compile_options(board_support PRIVATE $<$<C_COMPILER_ID:GNU>:-fno-tree-loop-distribute-patterns>)
endif()

# A board program of SOURCE against LIBRARY; the compiler's run-time
# library (libgcc) comes last, for the oracle's divisions.
function(board_program name source library)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${library} board_support gcc)
  dysize_apply_project_flags(${name})
  target_compile_options(${name} PRIVATE $<$<C_COMPILER_ID:GNU>:-fno-tree-loop-distribute-patterns>)
endfunction()
