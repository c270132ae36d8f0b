# Fails when a source of the core includes a header of a layer above its own, or libserialport
# (the serial-port plug-in carries it; the core reaches ports through serial::PortBackend).
# The layers of app/, lowest first: core, models, Services, Controllers, jobs (what an
# installer runs on a unit, used as they are by the window and kestova-cli). The virtual unit
# (sim/) stands beside Services: it may use the frame code, never a controller.
#
#   cmake -DSOURCE_DIR=<source tree> -P tests/core/layers.cmake

set(layers core models Services Controllers jobs)
file(GLOB_RECURSE sources
  ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/sim/*.h ${SOURCE_DIR}/sim/*.cpp)

set(faults "")
foreach(source ${sources})
  file(RELATIVE_PATH rel ${SOURCE_DIR} ${source})
  if(rel MATCHES "^app/([A-Za-z]+)/")
    set(own ${CMAKE_MATCH_1})
  elseif(rel MATCHES "^sim/")
    set(own Services)
  else()
    continue()
  endif()
  list(FIND layers ${own} ownLevel)
  if(ownLevel LESS 0)
    continue() # the screens and the program sit above the core
  endif()
  file(STRINGS ${source} serialport REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]libserialport")
  foreach(line ${serialport})
    string(STRIP "${line}" line)
    list(APPEND faults "${rel} (${own}) includes libserialport, which only the serial-port plug-in may: ${line}")
  endforeach()
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"(core|models|Services|Controllers|jobs)/")
  foreach(line ${includes})
    string(REGEX MATCH "\"(core|models|Services|Controllers|jobs)/" found "${line}")
    list(FIND layers ${CMAKE_MATCH_1} includedLevel)
    if(includedLevel GREATER ownLevel)
      string(STRIP "${line}" line)
      list(APPEND faults "${rel} (${own}) includes a header of ${CMAKE_MATCH_1}: ${line}")
    endif()
  endforeach()
endforeach()

# The window's side, lowest first: gui (theme, binding, task runner, metrics), widgets (plain
# controls), the screens' models (screens/<feature>/*Model, *Editor, *Flow: QtCore only), the
# screens' widgets (screens/<feature>/ otherwise), and the start-up on top (MyApp,
# WindowSession, WidgetServices, main.cpp, testing/). Each floor includes only floors below
# it and the core; the screens' models include no widget, and only they reach the controllers.
function(gui_floor rel out)
  if(rel MATCHES "^app/gui/")
    set(${out} gui PARENT_SCOPE)
  elseif(rel MATCHES "^app/widgets/")
    set(${out} widgets PARENT_SCOPE)
  elseif(rel MATCHES "^app/screens/[A-Za-z]+/[A-Za-z]+(Model|Editor|Flow)\\.(h|cpp)$")
    set(${out} models PARENT_SCOPE)
  elseif(rel MATCHES "^app/screens/")
    set(${out} screens PARENT_SCOPE)
  elseif(rel MATCHES "^app/(MyApp|WindowSession|WidgetServices|main)\\.(h|cpp)$" OR rel MATCHES "^app/testing/")
    set(${out} startup PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()
set(gui_floors gui widgets models screens startup)
file(GLOB_RECURSE gui_sources ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp)
set(gui_count 0)
foreach(source ${gui_sources})
  file(RELATIVE_PATH rel ${SOURCE_DIR} ${source})
  gui_floor(${rel} own)
  if(NOT own)
    continue()
  endif()
  math(EXPR gui_count "${gui_count} + 1")
  list(FIND gui_floors ${own} ownLevel)
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" inc "${line}")
    string(STRIP "${line}" line)
    # Only the screens' models reach the controllers; nothing of the window but the start-up
    # touches the device link.
    if(own MATCHES "^(gui|widgets|screens)$"
       AND inc MATCHES "^(Controllers/|Services/(USB_API|CommandFrame)\\.h|Services/(serial|usbhost)/)")
      list(APPEND faults "${rel} (${own}) reaches a controller or the device link: ${line}")
      continue()
    endif()
    if(own STREQUAL "models" AND (inc MATCHES "^(gui|widgets)/" OR inc MATCHES "^Qt(Widgets|Gui|Charts|Svg)/" OR inc MATCHES "^Q(Widget|Label|Chart|Painter|Color|Font|Pixmap|Icon|Image)"))
      list(APPEND faults "${rel} (screen model) includes a widget or Gui header: ${line}")
      continue()
    endif()
    gui_floor("app/${inc}" target)
    if(NOT target)
      continue()
    endif()
    list(FIND gui_floors ${target} targetLevel)
    if(targetLevel GREATER ownLevel)
      list(APPEND faults "${rel} (${own}) includes a header of ${target}: ${line}")
    endif()
  endforeach()
endforeach()

# Screen models of different features stay apart: a model includes no model of another
# feature folder, so none can wait on another in a circle. A known exception would be named
# here by its pair ("from.cpp>to.h"); there is none.
set(model_exceptions)
foreach(source ${gui_sources})
  file(RELATIVE_PATH rel ${SOURCE_DIR} ${source})
  gui_floor(${rel} own)
  if(NOT own STREQUAL "models")
    continue()
  endif()
  string(REGEX REPLACE "^app/screens/([A-Za-z]+)/.*$" "\\1" feature "${rel}")
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"screens/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" inc "${line}")
    gui_floor("app/${inc}" target)
    string(REGEX REPLACE "^screens/([A-Za-z]+)/.*$" "\\1" other "${inc}")
    if(target STREQUAL "models" AND NOT other STREQUAL feature)
      list(FIND model_exceptions "${rel}>app/${inc}" known)
      if(known LESS 0)
        string(STRIP "${line}" line)
        list(APPEND faults "${rel} (screen model of ${feature}) includes the screen model of ${other}: ${line}")
      endif()
    endif()
  endforeach()
endforeach()

# The installation report (app/report, QtGui drawing) and kestova-cli (cli/) stand on the core:
# the report never includes a screen, a widget or the window; the command-line tool may use
# the report too, never anything of the window.
set(window_includes "^(screens|widgets|gui|testing)/|^(MyApp|WindowSession|WidgetServices)\\.h$")
file(GLOB_RECURSE report_sources ${SOURCE_DIR}/app/report/*.h ${SOURCE_DIR}/app/report/*.cpp)
file(GLOB_RECURSE cli_sources ${SOURCE_DIR}/cli/*.h ${SOURCE_DIR}/cli/*.cpp)
foreach(source ${report_sources} ${cli_sources})
  file(RELATIVE_PATH rel ${SOURCE_DIR} ${source})
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" inc "${line}")
    string(STRIP "${line}" line)
    if(inc MATCHES "${window_includes}")
      list(APPEND faults "${rel} includes a part of the window: ${line}")
    endif()
  endforeach()
endforeach()

# The device host's headers (Services/serial, Services/usbhost) belong to the link's back-ends:
# the link itself (USB_API, the plug-in registrar), the back-ends beside them, the virtual units
# (sim/) and the serial-port plug-in. The rest reaches ports only through the link.
file(GLOB_RECURSE host_users
  ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/cli/*.h ${SOURCE_DIR}/cli/*.cpp
  ${SOURCE_DIR}/host/*.h ${SOURCE_DIR}/host/*.cpp)
foreach(source ${host_users})
  file(RELATIVE_PATH rel ${SOURCE_DIR} ${source})
  if(rel MATCHES "^app/Services/(serial|usbhost)/|^app/Services/(USB_API|USB_API_android|PluginRegistrar)\\.(h|cpp)$|^host/serial_plugin/")
    continue()
  endif()
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"Services/(serial|usbhost)/")
  foreach(line ${includes})
    string(STRIP "${line}" line)
    list(APPEND faults "${rel} includes a header of the device host, which only the link's back-ends may: ${line}")
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Faults in the layers:\n  ${text}")
endif()
list(LENGTH sources count)
list(LENGTH cli_sources cli_count)
list(LENGTH report_sources report_count)
message(STATUS "${count} sources of the core, ${gui_count} of the window, ${report_count} of the report and ${cli_count} of kestova-cli checked: every include points down or sideways")
