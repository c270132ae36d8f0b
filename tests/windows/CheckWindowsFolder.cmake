# The installed Windows program folder is complete: the programs and libraries it is made of
# are there, and every DLL that any program, library or plug-in in it imports lies in the
# folder itself or is a Windows system DLL.
#
#   cmake -DFOLDER=<folder> -DOBJDUMP=<x86_64-w64-mingw32-objdump> -P CheckWindowsFolder.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/WindowsRuntime.cmake)
get_filename_component(FOLDER "${FOLDER}" ABSOLUTE)

set(problems "")
foreach(required Kestova.exe kestova_engine.dll kestova_serial_plugin.dll libserialport.dll kestova-cli.exe
                 platforms/qwindows.dll imageformats/qsvg.dll data/assets/supportedDevices.json
                 data/assets/countries.json LICENSE.txt)
  if(NOT EXISTS "${FOLDER}/${required}")
    string(APPEND problems "\n  missing: ${required}")
  endif()
endforeach()

kestova_dlls_in("${FOLDER}" present)
kestova_pe_files("${FOLDER}" programs)
list(LENGTH programs count)
set(checked 0)
foreach(program IN LISTS programs)
  file(RELATIVE_PATH shown "${FOLDER}" "${program}")
  kestova_pe_imports("${OBJDUMP}" "${program}" imports)
  foreach(dll IN LISTS imports)
    string(TOLOWER "${dll}" lower)
    kestova_is_windows_system_dll("${dll}" system)
    if(NOT lower IN_LIST present AND NOT system)
      string(APPEND problems "\n  ${shown} imports ${dll}: neither in the folder nor a Windows system DLL")
    endif()
    math(EXPR checked "${checked} + 1")
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "${FOLDER}:${problems}")
endif()
message(STATUS "${count} programs and libraries, ${checked} imports: all in the folder or of Windows")
