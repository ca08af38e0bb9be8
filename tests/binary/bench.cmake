# The benchmark (bench/), built and run once, briefly, so that it cannot
# rot (no timing is judged), and what the optimizer made of its loops.
add_test(NAME bench.smoke COMMAND dysize_bench --benchmark_min_time=0.001)
add_test(NAME bench.cycle COMMAND dysize_bench --cycle=dysize.so)
set_tests_properties(bench.cycle PROPERTIES PASS_REGULAR_EXPRESSION "^146097000\n$")
# Under link-time optimization the archive's dysize is inlined into the
# loop that calls it, and divides by nothing there either (a sanitizer's
# checks stand in the way of the inlining).
artifact_test(bench.lto_inlined COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/libraries.no_division.sh --inlined
  _ZN12_GLOBAL__N_17measureIXadL_Z10dysize_ltoEEEEvRN9benchmark5StateEPKSt6vectorIiSaIiEE
  $<TARGET_FILE:dysize_bench>)
