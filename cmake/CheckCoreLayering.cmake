# Fails when a core folder includes a widget or chart header, or a header of the screens.
# The core (app/core, app/models, app/Services, app/Controllers) stays free of widgets so that
# the command-line tool, the simulator and the core tests never pull in a window system.
#
#   cmake -DAPP_DIR=<app> "-DFORBIDDEN_INCLUDE_DIRS=<dir>;<dir>" "-DALLOWED_INCLUDE_DIRS=<dir>;<dir>"
#         -P CheckCoreLayering.cmake
#
# FORBIDDEN_INCLUDE_DIRS are the include folders of Qt's widget and chart modules; every header
# name found there is forbidden, and so is any path under Qt<Module>/ of those modules.
cmake_minimum_required(VERSION 3.25)

if(NOT APP_DIR)
  message(FATAL_ERROR "APP_DIR not given")
endif()

set(forbidden_names "")
set(forbidden_modules "")
foreach(dir IN LISTS FORBIDDEN_INCLUDE_DIRS)
  if(IS_DIRECTORY "${dir}")
    get_filename_component(module "${dir}" NAME)
    list(APPEND forbidden_modules "${module}")
    file(GLOB headers RELATIVE "${dir}" "${dir}/*")
    list(APPEND forbidden_names ${headers})
  endif()
endforeach()
list(REMOVE_DUPLICATES forbidden_names)
# A few compatibility headers exist in QtWidgets and QtGui alike; those are not widget headers.
foreach(dir IN LISTS ALLOWED_INCLUDE_DIRS)
  file(GLOB headers RELATIVE "${dir}" "${dir}/*")
  if(headers)
    list(REMOVE_ITEM forbidden_names ${headers})
  endif()
endforeach()
if(NOT forbidden_names)
  message(FATAL_ERROR "No widget or chart headers found in: ${FORBIDDEN_INCLUDE_DIRS}")
endif()

# Folders of the screens, as include paths seen from app/.
set(screen_prefixes gui/ widgets/ screens/ testing/ MyApp.h WindowSession.h WidgetServices.h)

set(violations "")
foreach(folder core models Services Controllers)
  file(GLOB_RECURSE sources "${APP_DIR}/${folder}/*.h" "${APP_DIR}/${folder}/*.hpp"
       "${APP_DIR}/${folder}/*.cpp")
  foreach(src IN LISTS sources)
    file(STRINGS "${src}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" inc "${line}")
      get_filename_component(name "${inc}" NAME)
      set(bad FALSE)
      if(inc MATCHES "^Qt[A-Za-z]+/")
        string(REGEX REPLACE "/.*$" "" module "${inc}")
        if(module IN_LIST forbidden_modules)
          set(bad TRUE)
        endif()
      elseif(inc STREQUAL name AND name IN_LIST forbidden_names)
        set(bad TRUE)
      endif()
      foreach(prefix IN LISTS screen_prefixes)
        string(FIND "${inc}" "${prefix}" at)
        if(at EQUAL 0)
          set(bad TRUE)
        endif()
      endforeach()
      if(bad)
        file(RELATIVE_PATH rel "${APP_DIR}" "${src}")
        list(APPEND violations "app/${rel}: #include ${inc}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "The core must not include widget, chart or screen headers:\n  ${text}")
endif()
