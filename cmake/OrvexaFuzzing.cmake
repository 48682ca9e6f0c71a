# orvexa_add_fuzz_target(<name> ENTRY <function> CORPUS <folder> SOURCES ... LIBS ...)
# With ORVEXA_FUZZ (clang), a libFuzzer binary that hands every input to
# <function>(const uint8_t*, size_t); scripts/fuzz.sh runs it from a copy of its
# checked-in corpus. The tests replay the same corpus through the same function.
# The whole fuzz build is instrumented for coverage, so the libraries under test are.
if(ORVEXA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

function(orvexa_add_fuzz_target name)
  if(NOT ORVEXA_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "ENTRY;CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${PROJECT_SOURCE_DIR}/fuzz/FuzzMain.cpp ${F_SOURCES})
  target_compile_definitions(${name} PRIVATE FUZZ_ENTRY=${F_ENTRY})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  set_property(GLOBAL APPEND PROPERTY ORVEXA_FUZZ_TARGETS "$<TARGET_FILE:${name}> ${F_CORPUS}")
endfunction()

# Writes <build>/fuzz-targets.txt: one line per fuzz target, its binary and its corpus.
function(orvexa_write_fuzz_list)
  get_property(lines GLOBAL PROPERTY ORVEXA_FUZZ_TARGETS)
  list(JOIN lines "\n" text)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzz-targets.txt CONTENT "${text}\n")
endfunction()
