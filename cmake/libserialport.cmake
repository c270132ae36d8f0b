# libserialport as a Windows DLL, built from its sources where they lie (never copied into this
# tree). A builder may point KESTOVA_LIBSERIALPORT_DIR at another copy of libserialport 0.1.x.
get_filename_component(_kestova_libserialport_default "${PROJECT_SOURCE_DIR}/../shared/third_party/libserialport" ABSOLUTE)
set(KESTOVA_LIBSERIALPORT_DIR "${_kestova_libserialport_default}" CACHE PATH
    "Folder with libserialport's sources (serialport.c, timing.c, windows.c, libserialport.h)")
foreach(_file serialport.c timing.c windows.c libserialport.h libserialport_internal.h)
  if(NOT EXISTS "${KESTOVA_LIBSERIALPORT_DIR}/${_file}")
    message(FATAL_ERROR "libserialport: ${_file} not found in ${KESTOVA_LIBSERIALPORT_DIR}; "
                        "set KESTOVA_LIBSERIALPORT_DIR to a folder with libserialport's sources")
  endif()
endforeach()

add_library(libserialport SHARED
  ${KESTOVA_LIBSERIALPORT_DIR}/serialport.c
  ${KESTOVA_LIBSERIALPORT_DIR}/timing.c
  ${KESTOVA_LIBSERIALPORT_DIR}/windows.c)
# libserialport.dll, as its own build names it.
set_target_properties(libserialport PROPERTIES PREFIX "" OUTPUT_NAME libserialport)
# Without a config.h: the headers define what they need themselves.
target_compile_definitions(libserialport PRIVATE LIBSERIALPORT_MSBUILD)
target_include_directories(libserialport PUBLIC ${KESTOVA_LIBSERIALPORT_DIR})
target_link_libraries(libserialport PRIVATE setupapi cfgmgr32)
if(EXISTS "${KESTOVA_LIBSERIALPORT_DIR}/COPYING")
  set(KESTOVA_LIBSERIALPORT_LICENSE "${KESTOVA_LIBSERIALPORT_DIR}/COPYING")
endif()
