# Registers the test "fuzz" (label fuzz) in the main build: scripts/fuzz --smoke builds the
# preset "fuzz" (clang, its own binary folder) and runs every target a few seconds over its
# seed corpus. Left out when clang or libFuzzer's runtime is missing.
if(NOT BUILD_TESTING)
  return()
endif()
find_program(KESTOVA_CLANGXX NAMES clang++-14 clang++)
file(GLOB KESTOVA_LIBFUZZER /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a)
if(KESTOVA_CLANGXX AND KESTOVA_LIBFUZZER)
  add_test(NAME fuzz COMMAND ${PROJECT_SOURCE_DIR}/scripts/fuzz --smoke)
  set_tests_properties(fuzz PROPERTIES LABELS fuzz TIMEOUT 900)
else()
  message(STATUS "clang or libFuzzer missing: the test \"fuzz\" is left out")
endif()

# The test "sanitizers" (label sanitizers): scripts/sanitizers builds the core, screens and
# widget suites in that same build and runs them under the address and undefined-behaviour
# sanitizers. Its time is mostly the build's: long on an empty compiler cache.
if(KESTOVA_CLANGXX)
  add_test(NAME sanitizers COMMAND ${PROJECT_SOURCE_DIR}/scripts/sanitizers)
  set_tests_properties(sanitizers PROPERTIES LABELS sanitizers TIMEOUT 3600)
else()
  message(STATUS "clang missing: the test \"sanitizers\" is left out")
endif()
