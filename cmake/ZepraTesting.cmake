# zepra_add_test(<name> LABEL <subsystem> SOURCES ... [LIBS ...])
#
# One GoogleTest executable; each of its test cases becomes a ctest test
# carrying the subsystem label. Widgets run offscreen, and the private
# PostgreSQL cluster is reached through the PG* variables that scripts/test
# exports.
function(zepra_add_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT T_LABEL)
    message(FATAL_ERROR "zepra_add_test(${name}): LABEL is required")
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} zepra_test_support GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE ZEPRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # One value per property: a list here would be split into further
  # property names by gtest_discover_tests. A test that hangs on a modal
  # window fails after the timeout instead of stalling the run.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 30
    PROPERTIES
      LABELS ${T_LABEL}
      TIMEOUT 120
      ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# zepra_add_script_test(<name> LABEL <subsystem> COMMAND ...)
# A test driven by a script (SQL contract tests, end-to-end runs of programs).
function(zepra_add_script_test name)
  cmake_parse_arguments(T "" "LABEL" "COMMAND" ${ARGN})
  add_test(NAME ${name} COMMAND ${T_COMMAND})
  set_tests_properties(${name} PROPERTIES
    LABELS ${T_LABEL}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZEPRA_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZEPRA_BUILD_DIR=${PROJECT_BINARY_DIR}"
    SKIP_RETURN_CODE 77
    TIMEOUT 600)
endfunction()
