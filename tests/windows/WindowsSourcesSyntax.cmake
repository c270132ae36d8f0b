# Compiles the Windows branches of the engine library, the serial-port plug-in and the core's
# port code with mingw-w64, syntax only. Qt for Windows cannot be installed here, so Linux's Qt
# headers stand in (they choose their Windows code by the compiler's own macros): what only a
# Windows build compiles is checked at least this far.
#
#   cmake -DCOMPILER=<mingw g++> "-DINCLUDES=<dir>;..." "-DSOURCES=<file>;..." -P WindowsSourcesSyntax.cmake
cmake_minimum_required(VERSION 3.25)

set(flags -std=c++20 -fsyntax-only -fcoroutines -Wall -Wextra
  # Linux's Qt headers declare exports their own way; mingw-w64 says so on every one.
  -Wno-attributes
  -DUNICODE -D_UNICODE -DWIN32_LEAN_AND_MEAN -DNOMINMAX -DMSGPACK_NO_BOOST)
foreach(dir IN LISTS INCLUDES)
  list(APPEND flags -I${dir})
endforeach()
# Header-only libraries of the system (nlohmann/json, msgpack, Boost) after mingw's own headers.
list(APPEND flags -idirafter /usr/include)

set(failures "")
foreach(source IN LISTS SOURCES)
  execute_process(COMMAND ${COMPILER} ${flags} ${source}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    string(APPEND failures "\n${source}:\n${out}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "Windows code that does not compile:${failures}")
endif()
list(LENGTH SOURCES count)
message(STATUS "${count} sources compile for Windows")
