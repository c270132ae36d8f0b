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
