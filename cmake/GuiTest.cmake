# Adds a program of GUI tests (linked with guitest and testsupport of
# tests/) that CTest runs as one test on a virtual X server of its own
# (tests/gamewin/RunUnderXvfb.sh), so nothing needs a display.
function(add_gui_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE guitest testsupport)
  target_compile_definitions(${name} PRIVATE TEST_RUN_DIR="${RUN_DIR}")
  add_test(NAME ${name}
           COMMAND "${PROJECT_SOURCE_DIR}/tests/gamewin/RunUnderXvfb.sh" $<TARGET_FILE:${name}>
           WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 LABELS gui)
  if(SANITIZE)
    # GTK and fontconfig keep memory until exit; the other checks stay on.
    set_tests_properties(${name} PROPERTIES
                         ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
  endif()
endfunction()
