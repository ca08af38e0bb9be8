# The behaviour tests, against the shared library and the archive.
# (Position-independent, so that a program's address of dysize is not its
# own PLT entry where gcc makes no PIE by default: m68k.)
if(dysize_has_shared_libraries AND NOT WIN32)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
endif()
function(behaviour_test_program target)
  target_link_libraries(${target} PRIVATE GTest::gtest_main ${dysize_thread_library} ${atomic_library})
  if(dysize_has_shared_libraries AND NOT WIN32)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  target_compile_features(${target} PRIVATE cxx_std_17)
  target_link_options(${target} PRIVATE ${dysize_test_link_options})
  if(NOT dysize_test_threads)
    target_compile_definitions(${target} PRIVATE DYSIZE_TEST_NO_THREADS)
  endif()
  dysize_apply_project_flags(${target})
endfunction()

if(dysize_has_shared_libraries)
  set(kinds shared static)
else()
  set(kinds static)
endif()
foreach(kind IN LISTS kinds)
  set(test dysize_test_${kind})
  add_executable(${test} dysize_test.cpp c_header_caller.c c_plain_caller.c)
  if(kind STREQUAL "shared")
    target_link_libraries(${test} PRIVATE dysize::dysize)
    target_compile_definitions(${test} PRIVATE
      DYSIZE_EXPECTED_OBJECT="$<TARGET_FILE:dysize::dysize>")
    if(WIN32)
      target_sources(${test} PRIVATE c_import_entry.c)
      # (Under a user's -flto, gcc's LTO for PE takes the import thunk's
      # address for a dllimport function, not the entry's value.)
      set_source_files_properties(c_import_entry.c PROPERTIES COMPILE_OPTIONS -fno-lto)
      target_compile_definitions(${test} PRIVATE DYSIZE_TEST_DLL)
    endif()
  else()
    target_link_libraries(${test} PRIVATE dysize::dysize_static)
    target_compile_definitions(${test} PRIVATE DYSIZE_EXPECTED_OBJECT="/proc/self/exe")
  endif()
  target_link_libraries(${test} PRIVATE ${CMAKE_DL_LIBS})
  behaviour_test_program(${test})
  gtest_discover_tests(${test} TEST_PREFIX ${kind}. DISCOVERY_TIMEOUT ${discovery_timeout}
    DISCOVERY_MODE PRE_TEST PROPERTIES LABELS unit)
endforeach()

# The profiled archive with a hook of the test's own, linked without -pg
# (whose timer valgrind cannot run).
if(TARGET dysize::dysize_p)
  add_executable(dysize_test_profiled profiled_test.cpp)
  target_include_directories(dysize_test_profiled PRIVATE ${PROJECT_SOURCE_DIR}/include)
  target_link_libraries(dysize_test_profiled PRIVATE $<TARGET_FILE:dysize_p> ${dysize_profiler_library}
    ${CMAKE_DL_LIBS})
  target_compile_definitions(dysize_test_profiled PRIVATE
    DYSIZE_PLAIN_LIBRARY="$<IF:$<BOOL:${WIN32}>,$<TARGET_FILE_NAME:dysize::dysize>,$<TARGET_FILE:dysize::dysize>>"
    $<$<BOOL:${dysize_hook_in_source}>:DYSIZE_HOOK_IN_SOURCE>)
  add_dependencies(dysize_test_profiled dysize dysize_p)
  behaviour_test_program(dysize_test_profiled)
  gtest_discover_tests(dysize_test_profiled TEST_PREFIX profiled. DISCOVERY_TIMEOUT ${discovery_timeout}
    DISCOVERY_MODE PRE_TEST PROPERTIES LABELS unit)
endif()

# One sweep per distinct machine code: the archive's, and the shared
# library's where it differs (sweep_once.sh).
add_executable(dysize_sweep sweep_test.cpp sweep_check.cpp)
target_link_libraries(dysize_sweep PRIVATE dysize::dysize_static)
behaviour_test_program(dysize_sweep)
# (One test: gtest_discover_tests would flatten its two labels.)
add_test(NAME Sweep.EveryYearAgreesWithTheOracle COMMAND dysize_sweep --gtest_brief=1)
set_tests_properties(Sweep.EveryYearAgreesWithTheOracle PROPERTIES TIMEOUT 600 LABELS "sweep;archive_sweep")
# (Under a sanitizer the sweep is of the boundaries, for the sanitizer's
# sake: it runs whatever code another build swept.)
if(NOT DYSIZE_SANITIZED)
  dysize_archive_sweep(dysize_sweep)
else()
  file(REMOVE ${PROJECT_BINARY_DIR}/tests/archive_sweep.txt)
endif()
if(dysize_has_shared_libraries)
  add_executable(dysize_sweep_shared sweep_test.cpp sweep_check.cpp)
  target_link_libraries(dysize_sweep_shared PRIVATE dysize::dysize)
  behaviour_test_program(dysize_sweep_shared)
  add_test(NAME shared.sweep_once
    COMMAND ${support}/sweep_once.sh --object $<TARGET_OBJECTS:dysize> $<TARGET_FILE:dysize::dysize_static>
      $<TARGET_FILE:dysize::dysize> $<TARGET_FILE:dysize_sweep_shared> --gtest_brief=1)
  set_tests_properties(shared.sweep_once PROPERTIES TIMEOUT 600 LABELS sweep)
endif()
