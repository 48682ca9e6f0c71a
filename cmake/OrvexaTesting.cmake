# orvexa_add_test(<name> SOURCES ... LIBS ... [LABELS tsan|asan] [ENV ...] [GL] [SLOW] [NETWORK] [LAUNCHER <program>]
#                 [SCREENS <width>x<height> ...] [SHARDS <count>])
# One GoogleTest binary per module. LABELS tsan/asan make the test script build and
# run the binary once more under ThreadSanitizer/AddressSanitizer; a sanitizer build
# registers only the binaries labelled for it. Each binary runs whole, as GoogleTest
# runs it: a process per case spent more time starting processes (and an X server per
# GL case) than testing. A binary of many cases runs as a few shards (GoogleTest's
# own sharding), so that ctest -j can spread it over the cores. Widgets run headless.
# GL runs the binary under its own Xvfb (under-own-xvfb.sh) with Mesa, so OpenGL renders for real.
# SCREENS runs it so once per desktop size given, as <name>@<width>x<height>: windows
# that must fit the desktops users have.
# SLOW is for binaries that take long (waits on LibreOffice or on time-outs of
# devices and processes in real time, or much work under a sanitizer): they start first.
# NETWORK is for binaries that reach beyond loopback (player boxes' searches and
# transports, the hub's sockets): where no network namespace can be made for them
# they skip, and say why, rather than reach the user's network.
# LAUNCHER runs the binary through a program of the test's own.
# SHARDS sets the number of shards, for a binary of few cases one of which takes
# minutes: the others need not wait for it.
# Every test runs with a runtime folder, a home and a temporary folder of its own
# (in-own-folders.sh), never the user's, and fails when it leaves a process running;
# and in a network namespace of its own (in-own-network.sh), never the user's network.
# No test measures a rate or bounds wall-clock time: each runs beside any other, on a
# busy machine too (scripts/test-under-load.sh); rates are measured in bench/.
if(ORVEXA_BUILD_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
endif()

# Cases per shard: few enough that the longest binaries do not end the run alone,
# many enough that starting the process stays a small part of a shard.
set(ORVEXA_CASES_PER_SHARD 40)

# Sets <out> to the number of test cases the sources define (TEST, TEST_F, TEST_P,
# TYPED_TEST), counted in the text: it only decides how many shards to run.
function(orvexa_count_cases out)
  set(count 0)
  foreach(source IN LISTS ARGN)
    get_filename_component(path ${source} ABSOLUTE)
    if(NOT EXISTS ${path})
      continue()
    endif()
    file(STRINGS ${path} cases REGEX "^[ \t]*(TYPED_)?TEST(_F|_P)?\\(")
    list(LENGTH cases n)
    math(EXPR count "${count} + ${n}")
  endforeach()
  set(${out} ${count} PARENT_SCOPE)
endfunction()

# True when the build registers the binary's tests: the labelled ones in a sanitizer
# build; in the main build every binary, or with ORVEXA_LABELLED_TESTS_APART only the
# unlabelled ones. A labelled binary then compiles and runs once, instrumented, not
# once more plain: the sanitizer's run checks all that the plain one does.
function(orvexa_test_runs_here out labels)
  set(label "")
  if(ORVEXA_SANITIZER STREQUAL "thread")
    set(label tsan)
  elseif(ORVEXA_SANITIZER STREQUAL "address")
    set(label asan)
  endif()
  if(label STREQUAL "")
    if(ORVEXA_LABELLED_TESTS_APART AND labels)
      set(${out} FALSE PARENT_SCOPE)
    else()
      set(${out} TRUE PARENT_SCOPE)
    endif()
  elseif(label IN_LIST labels)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The code under test keeps the build's optimisation. The test sources, mostly
# GoogleTest macros, compile in a little over half the time at -O0, with or
# without a sanitizer. Under AddressSanitizer the undefined-behaviour checks stay
# on the code under test: in the test sources they doubled the compile time and
# checked only the tests.
function(orvexa_test_compile_options target)
  target_compile_options(${target} PRIVATE -O0)
  if(ORVEXA_SANITIZER STREQUAL "address")
    target_compile_options(${target} PRIVATE -fno-sanitize=undefined)
  endif()
endfunction()

function(orvexa_add_test name)
  if(NOT ORVEXA_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "GL;SLOW;NETWORK" "LAUNCHER;SHARDS" "SOURCES;LIBS;LABELS;ENV;SCREENS" ${ARGN})
  if(T_SCREENS)
    set(T_GL TRUE)
  endif()
  add_executable(${name} ${T_SOURCES})
  foreach(label IN LISTS T_LABELS)
    set_property(GLOBAL APPEND PROPERTY ORVEXA_TESTS_LABELLED_${label} ${name})
  endforeach()
  # platform_testing: the helpers every test may use, its deadlines among them.
  target_link_libraries(${name} PRIVATE ${T_LIBS} platform_testing GTest::gtest GTest::gmock GTest::gtest_main
    Threads::Threads)
  orvexa_test_compile_options(${name})
  set_target_properties(${name} PROPERTIES ORVEXA_TEST TRUE)
  orvexa_test_runs_here(runs "${T_LABELS}")
  if(NOT runs)
    # A sanitizer build names its binaries; the main build builds only what it runs.
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL TRUE)
    return()
  endif()

  set(launcher "")
  set(env QT_QPA_PLATFORM=offscreen ${T_ENV})
  set(props LABELS ${name})
  # A whole binary gets what its slowest cases together need, under a sanitizer too.
  set(timeout 900)
  if(T_LAUNCHER)
    set(launcher ${T_LAUNCHER})
  endif()
  if(T_GL)
    # The server takes the display it picks at once, whatever else starts one
    # meanwhile (see the script).
    find_program(XVFB Xvfb REQUIRED)
    set(launcher ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/under-own-xvfb.sh)
    # Under a real X server Qt's own platform has GL; the offscreen one leaks its screen.
    set(env QT_QPA_PLATFORM=xcb ${T_ENV})
  endif()
  if(T_NETWORK)
    list(APPEND env ORVEXA_TEST_REACHES_NETWORK=1)
    list(APPEND props SKIP_RETURN_CODE 77)
  endif()
  if(T_SLOW)
    # Without timings of an earlier run ctest starts tests in the order they were
    # defined: a cost makes it start these long binaries first, not last.
    list(APPEND props COST 60)
    set(timeout 1800)
  endif()

  set(shards 1)
  if(T_SHARDS)
    set(shards ${T_SHARDS})
  elseif(NOT T_GL)
    orvexa_count_cases(cases ${T_SOURCES})
    math(EXPR shards "(${cases} + ${ORVEXA_CASES_PER_SHARD} - 1) / ${ORVEXA_CASES_PER_SHARD}")
  endif()
  if(shards LESS_EQUAL 1)
    set(shards 1)
  endif()
  if(T_SCREENS)
    foreach(screen IN LISTS T_SCREENS)
      add_test(NAME ${name}@${screen} COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/in-own-folders.sh ${launcher}
        $<TARGET_FILE:${name}>)
      set_tests_properties(${name}@${screen} PROPERTIES ${props} TIMEOUT ${timeout})
      set_property(TEST ${name}@${screen} PROPERTY ENVIRONMENT ${env} XVFB_SCREEN=${screen}x24)
    endforeach()
    return()
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    set(test ${name})
    set(shard_env "")
    if(shards GREATER 1)
      set(test ${name}/${index})
      set(shard_env GTEST_TOTAL_SHARDS=${shards} GTEST_SHARD_INDEX=${index})
    endif()
    add_test(NAME ${test} COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/in-own-folders.sh ${launcher}
      $<TARGET_FILE:${name}>)
    set_tests_properties(${test} PROPERTIES ${props} TIMEOUT ${timeout})
    set_property(TEST ${test} PROPERTY ENVIRONMENT ${env} ${shard_env})
  endforeach()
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
