# Writes what the system needs to know about the supported units, from the catalogue:
# the udev rule that opens their serial ports to the logged-in user, and the metainfo file
# whose modaliases let software centres offer Kestova when a unit is plugged in.
#
#   cmake -DCATALOGUE=assets/supportedDevices.json -DRULES=70-kestova.rules
#         [-DMETAINFO_IN=x.metainfo.xml.in -DMETAINFO=x.metainfo.xml -DKESTOVA_APP_ID=... -DKESTOVA_VERSION=...]
#         -P catalogue-devices.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var CATALOGUE RULES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "catalogue-devices.cmake needs -D${var}=...")
  endif()
endforeach()

# Four lower-case hex digits, as sysfs writes idVendor and idProduct.
function(hex4 value out)
  math(EXPR h "${value}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${h}" 2 -1 h)
  string(LENGTH "${h}" n)
  while(n LESS 4)
    string(PREPEND h "0")
    math(EXPR n "${n} + 1")
  endwhile()
  string(TOLOWER "${h}" h)
  set(${out} "${h}" PARENT_SCOPE)
endfunction()

file(READ "${CATALOGUE}" catalogue)
string(JSON count ERROR_VARIABLE error LENGTH "${catalogue}")
if(error)
  message(FATAL_ERROR "${CATALOGUE}: not a JSON array: ${error}")
endif()

set(rules "")
set(modaliases "")
set(seen "")
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON model ERROR_VARIABLE error GET "${catalogue}" ${i} modelName)
    string(JSON vid ERROR_VARIABLE error2 GET "${catalogue}" ${i} vendorId)
    string(JSON mask ERROR_VARIABLE error3 GET "${catalogue}" ${i} deviceIdMask)
    if(error OR error2 OR error3)
      message(FATAL_ERROR "${CATALOGUE}: entry ${i}: ${error}${error2}${error3}")
    endif()
    if(NOT vid MATCHES "^[0-9]+$" OR NOT mask MATCHES "^[0-9]+$" OR vid GREATER 65535 OR mask GREATER 65535)
      message(FATAL_ERROR "${CATALOGUE}: ${model}: vendorId and deviceIdMask must be integers from 0 to 65535")
    endif()
    # The tool never matches a mask with a low byte; neither does the rule.
    math(EXPR low "${mask} & 255")
    if(NOT low EQUAL 0)
      message(WARNING "${CATALOGUE}: ${model}: deviceIdMask ${mask} has a low byte and matches no unit; left out")
      continue()
    endif()
    hex4(${vid} v)
    hex4(${mask} p)
    string(SUBSTRING "${p}" 0 2 high)
    if("${v}:${high}" IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${v}:${high}")
    string(APPEND rules
      "# ${model}: USB ${v}:${high}00-${high}ff\n"
      "SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"${v}\", ATTRS{idProduct}==\"${high}[0-9a-f][0-9a-f]\", "
      "TAG+=\"uaccess\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"\n")
    # The kernel's modalias writes the ids in upper case: usb:v0483p5701d0200...
    string(TOUPPER "${v}" V)
    string(TOUPPER "${high}" H)
    string(APPEND modaliases "    <modalias>usb:v${V}p${H}*</modalias>\n")
  endforeach()
endif()

set(header [=[
# Kestova: serial ports of the supported amplifier units.
# Generated from supportedDevices.json when Kestova is built; edit the catalogue, not this file.
# TAG uaccess gives the user logged in at the seat access to the port (so before 73-seat-late);
# ModemManager is told to leave the port alone, as its probing would talk to the unit.
]=])
file(WRITE "${RULES}.tmp" "${header}\n${rules}")
file(COPY_FILE "${RULES}.tmp" "${RULES}" ONLY_IF_DIFFERENT)
file(REMOVE "${RULES}.tmp")

if(DEFINED METAINFO)
  string(STRIP "${modaliases}" modaliases)
  set(KESTOVA_MODALIASES "${modaliases}")
  configure_file("${METAINFO_IN}" "${METAINFO}" @ONLY)
endif()
