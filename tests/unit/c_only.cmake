# Where the platform has no C++ runtime (musl): every int against an oracle
# of the test's own, in C, through the archive's dysize, and through the
# shared library's where its machine code differs from the archive's.
find_package(Threads REQUIRED)
foreach(kind IN ITEMS shared static)
  add_executable(c_sweep_${kind} c_sweep.c)
  if(kind STREQUAL "shared")
    target_link_libraries(c_sweep_${kind} PRIVATE dysize::dysize Threads::Threads)
  else()
    target_link_libraries(c_sweep_${kind} PRIVATE dysize::dysize_static Threads::Threads)
  endif()
  target_compile_features(c_sweep_${kind} PRIVATE c_std_99)
  dysize_apply_project_flags(c_sweep_${kind})
endforeach()
add_test(NAME c_only.sweep_static COMMAND c_sweep_static)
set_tests_properties(c_only.sweep_static PROPERTIES PASS_REGULAR_EXPRESSION " 0 wrong\n$")
add_test(NAME c_only.sweep_shared
  COMMAND ${support}/sweep_once.sh --object $<TARGET_OBJECTS:dysize> $<TARGET_FILE:dysize::dysize_static>
    $<TARGET_FILE:dysize::dysize> $<TARGET_FILE:c_sweep_shared>)
set_tests_properties(c_only.sweep_shared PROPERTIES TIMEOUT 600 LABELS sweep)
set_tests_properties(c_only.sweep_static PROPERTIES TIMEOUT 600 LABELS "sweep;archive_sweep")
dysize_archive_sweep(c_sweep_static)
