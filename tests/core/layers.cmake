# Fails when a source of the core includes a header of a layer above its own, or libserialport
# (the serial-port plug-in carries it; the core reaches ports through serial::PortBackend).
# The layers of app/, lowest first: core, models, Services, Controllers. The virtual unit
# (sim/) stands beside Services: it may use the frame code, never a controller.
#
#   cmake -DSOURCE_DIR=<source tree> -P tests/core/layers.cmake

set(layers core models Services Controllers)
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
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"(core|models|Services|Controllers)/")
  foreach(line ${includes})
    string(REGEX MATCH "\"(core|models|Services|Controllers)/" found "${line}")
    list(FIND layers ${CMAKE_MATCH_1} includedLevel)
    if(includedLevel GREATER ownLevel)
      string(STRIP "${line}" line)
      list(APPEND faults "${rel} (${own}) includes a header of ${CMAKE_MATCH_1}: ${line}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Faults in the layers of the core:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources of the core checked: every include points down or sideways")
