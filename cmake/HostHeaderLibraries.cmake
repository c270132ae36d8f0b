# For the cross build: nlohmann/json, msgpack-c and Boost are header-only, so the build
# machine's copies serve. /usr/include is searched after the compiler's system folders
# (-idirafter): mingw-w64's own headers win over glibc's of the same name.
foreach(_kestova_header nlohmann/json.hpp msgpack.hpp boost/version.hpp)
  if(NOT EXISTS "/usr/include/${_kestova_header}")
    message(FATAL_ERROR "${_kestova_header} not found in /usr/include (scripts/deps installs it)")
  endif()
endforeach()
foreach(_kestova_target nlohmann_json::nlohmann_json msgpackc-cxx Boost::headers)
  add_library(${_kestova_target} INTERFACE IMPORTED)
  set_target_properties(${_kestova_target} PROPERTIES INTERFACE_COMPILE_OPTIONS "-idirafter;/usr/include")
endforeach()
