# orvexa_add_test(<name> SOURCES ... LIBS ... [LABELS tsan|asan] [ENV ...] [GL] [SLOW] [SERIAL] [LAUNCHER <program>])
# One GoogleTest binary per module. LABELS tsan/asan make the test script build and
# run the binary once more under ThreadSanitizer/AddressSanitizer. Every test case becomes its own CTest test so
# ctest -j spreads them over the cores. Widgets run headless. GL runs the binary
# (listing and every case) under its own Xvfb with Mesa, so OpenGL renders for real.
# SLOW gives each case as long as a GL case: for cases that wait on LibreOffice.
# LAUNCHER runs the listing and every case through a program of the test's own.
# SERIAL runs each case with no other test beside it: for cases that measure a rate in real time.
if(ORVEXA_BUILD_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

function(orvexa_add_test name)
  if(NOT ORVEXA_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "GL;SLOW;SERIAL" "LAUNCHER" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  foreach(label IN LISTS T_LABELS)
    set_property(GLOBAL APPEND PROPERTY ORVEXA_TESTS_LABELLED_${label} ${name})
  endforeach()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  # The code under test keeps the build's optimisation. The test sources, mostly
  # GoogleTest macros, compile in a little over half the time at -O0, with or
  # without a sanitizer. A test that measures a rate in real time keeps the
  # build's level.
  if(NOT T_SERIAL)
    target_compile_options(${name} PRIVATE -O0)
  endif()
  # PROPERTIES cannot carry lists through discovery: one label (the binary's name)
  # and one environment entry per ENVIRONMENT keyword.
  set(env_props ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  foreach(e IN LISTS T_ENV)
    list(APPEND env_props ENVIRONMENT ${e})
  endforeach()
  set(gl_props "")
  set(timeout 120)
  # Listing starts the binary's application (fonts, platform plugin), which under a
  # sanitizer on a machine running every test at once can take longer than CMake's 5 s.
  set(discovery_timeout 30)
  set(cost_props "")
  if(T_SLOW)
    set(timeout 300)
    # Without timings of an earlier run ctest starts tests in the order they were
    # defined: a cost makes it start these long cases first, not last.
    set(cost_props COST 60)
  endif()
  if(T_LAUNCHER)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${T_LAUNCHER}")
  endif()
  if(T_GL)
    # gtest_discover_tests runs the listing and each case through this launcher.
    # xvfb-run -a picks its display by looking for a free one, which two starting
    # at once can both pick: the lock keeps the GL cases from starting together.
    find_program(XVFB_RUN xvfb-run REQUIRED)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${XVFB_RUN};-a")
    # Under a real X server Qt's own platform has GL; the offscreen one leaks its screen.
    set(gl_props RESOURCE_LOCK xvfb ENVIRONMENT QT_QPA_PLATFORM=xcb)
    # Software GL makes each context slowly, the more so under a sanitizer on a busy machine.
    set(timeout 300)
    # Starting the Xvfb that the listing runs under takes seconds of its own.
    set(discovery_timeout 60)
  endif()
  set(serial_props "")
  if(T_SERIAL)
    set(serial_props RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT ${discovery_timeout}
    PROPERTIES LABELS ${name} ${env_props} ${gl_props} ${serial_props} ${cost_props} TIMEOUT ${timeout})
endfunction()

# Writes <build>/tests-<label>.txt for each sanitizer label: the test binaries the
# test script builds and runs again under that sanitizer.
function(orvexa_write_label_lists)
  foreach(label tsan asan)
    get_property(targets GLOBAL PROPERTY ORVEXA_TESTS_LABELLED_${label})
    list(JOIN targets " " text)
    file(WRITE ${CMAKE_BINARY_DIR}/tests-${label}.txt "${text}\n")
  endforeach()
endfunction()
