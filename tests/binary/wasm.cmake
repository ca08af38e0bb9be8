# WebAssembly: the archive divides by nothing, and neither does the source
# at any optimization level, where LLVM keeps i32.rem_s for a constant
# divisor that other targets multiply away (the fixture shows that the
# check sees it).
add_test(NAME libraries.no_division
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/libraries.no_division.sh $<TARGET_FILE:dysize::dysize>)
add_test(NAME wasm.no_division
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wasm.no_division.sh ${PROJECT_SOURCE_DIR}
    ${CMAKE_CXX_COMPILER} ${dysize_cxx_target_option})
