# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64).
#
# With a Qt for Windows prefix (KESTOVA_QT_WINDOWS_PREFIX, made by scripts/build-qt-windows;
# by default ../shared/third_party/qt6/prefix beside the source tree when it is there) the
# whole program is built against it, with the compilers and runtime Qt was built with. An
# empty value builds the host program alone, without Qt.
get_filename_component(_kestova_qt_default "${CMAKE_CURRENT_LIST_DIR}/../../shared/third_party/qt6/prefix" ABSOLUTE)
if(NOT DEFINED KESTOVA_QT_WINDOWS_PREFIX)
  set(_kestova_qt_choice "")
  if(EXISTS "${_kestova_qt_default}/mingw/lib/cmake/Qt6/qt.toolchain.cmake")
    set(_kestova_qt_choice "${_kestova_qt_default}")
  endif()
  set(KESTOVA_QT_WINDOWS_PREFIX "${_kestova_qt_choice}" CACHE PATH
      "Qt for Windows (folders host/ and mingw/, see scripts/build-qt-windows); empty: the host program alone")
endif()
# try_compile projects read this file again and must make the same choice.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KESTOVA_QT_WINDOWS_PREFIX)

set(KESTOVA_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_DLLTOOL ${KESTOVA_MINGW_PREFIX}-dlltool)

if(KESTOVA_QT_WINDOWS_PREFIX)
  set(_kestova_qt_toolchain "${KESTOVA_QT_WINDOWS_PREFIX}/mingw/lib/cmake/Qt6/qt.toolchain.cmake")
  if(NOT EXISTS "${_kestova_qt_toolchain}")
    message(FATAL_ERROR "KESTOVA_QT_WINDOWS_PREFIX=${KESTOVA_QT_WINDOWS_PREFIX} holds no Qt for Windows "
                        "(no mingw/lib/cmake/Qt6/qt.toolchain.cmake); build it with scripts/build-qt-windows")
  endif()
  set(QT_HOST_PATH "${KESTOVA_QT_WINDOWS_PREFIX}/host" CACHE PATH "Qt's Linux tools for the cross build" FORCE)
  list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QT_HOST_PATH)
  # Qt's own toolchain file: the posix-thread compilers Qt was built with and Qt's prefix as a
  # search root. Whatever links Qt shares their shared C++ runtime, so nothing is linked -static.
  include("${_kestova_qt_toolchain}")
  set(KESTOVA_WINDOWS_QT ON)
else()
  set(CMAKE_SYSTEM_NAME Windows)
  set(CMAKE_SYSTEM_PROCESSOR x86_64)

  set(CMAKE_C_COMPILER ${KESTOVA_MINGW_PREFIX}-gcc)
  set(CMAKE_CXX_COMPILER ${KESTOVA_MINGW_PREFIX}-g++)
  set(CMAKE_RC_COMPILER ${KESTOVA_MINGW_PREFIX}-windres)

  set(CMAKE_FIND_ROOT_PATH /usr/${KESTOVA_MINGW_PREFIX})
  set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
  set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

  # The compiler's own runtime (libgcc, libstdc++, winpthreads) is linked in, so that a program
  # needs no DLL of the toolchain beside it.
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
  set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
endif()
