# The behaviour tests, once against the shared library and once against the
# archive; each knows which object its dysize must come from.
foreach(kind IN ITEMS shared static)
  set(test dysize_test_${kind})
  add_executable(${test} dysize_test.cpp c_header_caller.c c_plain_caller.c)
  if(kind STREQUAL "shared")
    target_link_libraries(${test} PRIVATE dysize::dysize)
    target_compile_definitions(${test} PRIVATE
      DYSIZE_EXPECTED_OBJECT="$<TARGET_FILE:dysize::dysize>")
    if(WIN32)
      target_sources(${test} PRIVATE c_import_entry.c)
      target_compile_definitions(${test} PRIVATE DYSIZE_TEST_DLL)
    endif()
  else()
    target_link_libraries(${test} PRIVATE dysize::dysize_static)
    target_compile_definitions(${test} PRIVATE DYSIZE_EXPECTED_OBJECT="/proc/self/exe")
  endif()
  target_link_libraries(${test} PRIVATE GTest::gtest_main Threads::Threads ${CMAKE_DL_LIBS}
    ${atomic_library})
  target_compile_features(${test} PRIVATE cxx_std_17)
  dysize_apply_project_flags(${test})
  gtest_discover_tests(${test} TEST_PREFIX ${kind}. DISCOVERY_TIMEOUT ${discovery_timeout}
    DISCOVERY_MODE PRE_TEST PROPERTIES LABELS unit)
endforeach()

# The profiled archive, with a hook of the test's own (where dysize calls
# the hook itself).
add_executable(dysize_test_profiled profiled_test.cpp)
target_link_libraries(dysize_test_profiled PRIVATE
  dysize::dysize_p GTest::gtest_main Threads::Threads ${CMAKE_DL_LIBS} ${atomic_library})
# (On Windows, the DLL beside the program, as LoadLibrary finds it.)
target_compile_definitions(dysize_test_profiled PRIVATE
  DYSIZE_PLAIN_LIBRARY="$<IF:$<BOOL:${WIN32}>,$<TARGET_FILE_NAME:dysize::dysize>,$<TARGET_FILE:dysize::dysize>>"
  $<$<BOOL:${dysize_hook_in_source}>:DYSIZE_HOOK_IN_SOURCE>)
add_dependencies(dysize_test_profiled dysize)
target_compile_features(dysize_test_profiled PRIVATE cxx_std_17)
dysize_apply_project_flags(dysize_test_profiled)
gtest_discover_tests(dysize_test_profiled TEST_PREFIX profiled. DISCOVERY_TIMEOUT ${discovery_timeout}
  DISCOVERY_MODE PRE_TEST PROPERTIES LABELS unit)

# One sweep per distinct machine code: every int through the archive's
# dysize, which a program calls directly (the cheaper call under an
# emulator), and through the shared library's only where its instructions
# differ from the archive's (sweep_once.sh compares them).
foreach(sweep IN ITEMS dysize_sweep dysize_sweep_shared)
  add_executable(${sweep} sweep_test.cpp)
  target_link_libraries(${sweep} PRIVATE GTest::gtest_main Threads::Threads ${atomic_library})
  target_compile_features(${sweep} PRIVATE cxx_std_17)
  dysize_apply_project_flags(${sweep})
endforeach()
target_link_libraries(dysize_sweep PRIVATE dysize::dysize_static)
target_link_libraries(dysize_sweep_shared PRIVATE dysize::dysize)
# (The archive's sweep is one test, added as it is: gtest_discover_tests
# would flatten its two labels into one on some CMake versions.)
add_test(NAME Sweep.EveryYearAgreesWithTheOracle COMMAND dysize_sweep --gtest_brief=1)
add_test(NAME shared.sweep_once
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/sweep_once.sh $<TARGET_FILE:dysize::dysize_static>
    $<TARGET_FILE:dysize::dysize> $<TARGET_FILE:dysize_sweep_shared> --gtest_brief=1)
set_tests_properties(Sweep.EveryYearAgreesWithTheOracle shared.sweep_once PROPERTIES
  TIMEOUT 600 LABELS sweep)
