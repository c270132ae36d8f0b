# Installation and the Debian package. Included at the end of the top-level CMakeLists, so
# that `if(TARGET ...)` sees every target of the tree.
#
#   cmake --install build --prefix /usr/local     a local install
#   scripts/package                                build/kestova_<version>_<arch>.deb
#
# Installed layout (relative to the prefix):
#   bin/kestova, bin/kestova-cli
#   share/kestova/            the assets (the tool finds them at <exe dir>/../share/kestova)
#   lib/udev/rules.d/         70-kestova.rules, from the catalogue
#   share/man/man1/           kestova-cli.1.gz, from kestova-cli --help
#   share/applications/, share/metainfo/, share/icons/hicolor/   with the window program

include(GNUInstallDirs)

# Chosen by whoever prepares a release: the application id names the launcher, the metainfo
# file and the icon; the maintainer goes into the package.
set(KESTOVA_APP_ID "org.kestova.Kestova" CACHE STRING "Reverse-DNS application id")
set(KESTOVA_MAINTAINER "Kestova developers <developers@kestova.invalid>" CACHE STRING "Debian package maintainer")
string(TIMESTAMP KESTOVA_RELEASE_DATE "%Y-%m-%d" UTC) # honours SOURCE_DATE_EPOCH
string(TIMESTAMP KESTOVA_RELEASE_YEAR "%Y" UTC)
string(TIMESTAMP KESTOVA_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)

set(KESTOVA_PACKAGING_DIR ${PROJECT_BINARY_DIR}/packaging)
set(KESTOVA_PACKAGING_SRC ${PROJECT_SOURCE_DIR}/packaging)
set(KESTOVA_CATALOGUE ${PROJECT_SOURCE_DIR}/assets/supportedDevices.json)
set(KESTOVA_UDEV_RULES ${KESTOVA_PACKAGING_DIR}/70-kestova.rules)
set(KESTOVA_METAINFO ${KESTOVA_PACKAGING_DIR}/${KESTOVA_APP_ID}.metainfo.xml)
set(KESTOVA_DESKTOP_FILE ${KESTOVA_PACKAGING_DIR}/${KESTOVA_APP_ID}.desktop)
set(KESTOVA_LOGO ${PROJECT_SOURCE_DIR}/assets/orvelLogo.svg)
set(KESTOVA_ICON_SIZES 16 22 24 32 48 64 128 256)
set(KESTOVA_HAVE_GUI OFF)
if(TARGET kestova)
  set(KESTOVA_HAVE_GUI ON)
endif()

# --- files made at build time ------------------------------------------------------------

# The udev rule and the metainfo (its modaliases) follow the catalogue.
add_custom_command(
  OUTPUT ${KESTOVA_UDEV_RULES} ${KESTOVA_METAINFO}
  COMMAND ${CMAKE_COMMAND}
          -DCATALOGUE=${KESTOVA_CATALOGUE}
          -DRULES=${KESTOVA_UDEV_RULES}
          -DMETAINFO_IN=${KESTOVA_PACKAGING_SRC}/kestova.metainfo.xml.in
          -DMETAINFO=${KESTOVA_METAINFO}
          -DKESTOVA_APP_ID=${KESTOVA_APP_ID}
          -DKESTOVA_VERSION=${PROJECT_VERSION}
          -DKESTOVA_RELEASE_DATE=${KESTOVA_RELEASE_DATE}
          -P ${KESTOVA_PACKAGING_SRC}/catalogue-devices.cmake
  DEPENDS ${KESTOVA_CATALOGUE} ${KESTOVA_PACKAGING_SRC}/catalogue-devices.cmake
          ${KESTOVA_PACKAGING_SRC}/kestova.metainfo.xml.in
  COMMENT "Generating the udev rule and the metainfo from the catalogue"
  VERBATIM)
set(KESTOVA_PACKAGING_OUTPUTS ${KESTOVA_UDEV_RULES} ${KESTOVA_METAINFO})

configure_file(${KESTOVA_PACKAGING_SRC}/kestova.desktop.in ${KESTOVA_DESKTOP_FILE} @ONLY)

# The man page of kestova-cli is its own --help, so the two cannot drift apart; in English
# whatever the build machine's locale speaks.
find_program(KESTOVA_HELP2MAN help2man)
find_program(KESTOVA_GZIP gzip)
set(KESTOVA_MANPAGE ${KESTOVA_PACKAGING_DIR}/kestova-cli.1.gz)
if(KESTOVA_HELP2MAN AND KESTOVA_GZIP)
  add_custom_command(
    OUTPUT ${KESTOVA_MANPAGE}
    COMMAND ${CMAKE_COMMAND} -E env KESTOVA_LANGUAGE=en LC_ALL=C ${KESTOVA_HELP2MAN} --no-info --section=1
            "--name=configure programmable TV-signal channel amplifiers from a terminal"
            --include=${KESTOVA_PACKAGING_SRC}/kestova-cli.h2m
            --output=${KESTOVA_PACKAGING_DIR}/kestova-cli.1 $<TARGET_FILE:kestova-cli>
    COMMAND ${KESTOVA_GZIP} -9nf ${KESTOVA_PACKAGING_DIR}/kestova-cli.1
    DEPENDS kestova-cli ${KESTOVA_PACKAGING_SRC}/kestova-cli.h2m
    COMMENT "Generating the kestova-cli man page from its --help"
    VERBATIM)
  list(APPEND KESTOVA_PACKAGING_OUTPUTS ${KESTOVA_MANPAGE})
else()
  message(WARNING "help2man or gzip not found: no man page for kestova-cli (scripts/setup installs them)")
endif()

# The window program's man page and the package's changelog, compressed as Debian has them.
configure_file(${KESTOVA_PACKAGING_SRC}/changelog.in ${KESTOVA_PACKAGING_DIR}/changelog @ONLY)
set(KESTOVA_CHANGELOG ${KESTOVA_PACKAGING_DIR}/changelog.gz)
set(KESTOVA_GUI_MANPAGE ${KESTOVA_PACKAGING_DIR}/kestova.1.gz)
if(KESTOVA_GZIP)
  add_custom_command(
    OUTPUT ${KESTOVA_CHANGELOG} ${KESTOVA_GUI_MANPAGE}
    COMMAND ${KESTOVA_GZIP} -9nc ${KESTOVA_PACKAGING_DIR}/changelog > ${KESTOVA_CHANGELOG}
    COMMAND ${KESTOVA_GZIP} -9nc ${KESTOVA_PACKAGING_SRC}/kestova.1 > ${KESTOVA_GUI_MANPAGE}
    DEPENDS ${KESTOVA_PACKAGING_DIR}/changelog ${KESTOVA_PACKAGING_SRC}/kestova.1)
  list(APPEND KESTOVA_PACKAGING_OUTPUTS ${KESTOVA_CHANGELOG} ${KESTOVA_GUI_MANPAGE})
endif()

# The application icon, rendered from the logo at the sizes desktops look for.
find_program(KESTOVA_RSVG_CONVERT rsvg-convert)
set(KESTOVA_ICONS "")
if(EXISTS ${KESTOVA_LOGO} AND KESTOVA_RSVG_CONVERT)
  foreach(size ${KESTOVA_ICON_SIZES})
    set(icon ${KESTOVA_PACKAGING_DIR}/icons/${size}x${size}/${KESTOVA_APP_ID}.png)
    add_custom_command(
      OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${KESTOVA_PACKAGING_DIR}/icons/${size}x${size}
      COMMAND ${KESTOVA_RSVG_CONVERT} --width=${size} --height=${size} --keep-aspect-ratio
              --output=${icon} ${KESTOVA_LOGO}
      DEPENDS ${KESTOVA_LOGO}
      VERBATIM)
    list(APPEND KESTOVA_ICONS ${icon})
  endforeach()
  list(APPEND KESTOVA_PACKAGING_OUTPUTS ${KESTOVA_ICONS})
elseif(KESTOVA_HAVE_GUI)
  message(WARNING "No application icon: ${KESTOVA_LOGO} or rsvg-convert is missing")
endif()

add_custom_target(kestova_packaging_files ALL DEPENDS ${KESTOVA_PACKAGING_OUTPUTS})

# --- what is installed -------------------------------------------------------------------

install(TARGETS kestova-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kestova
        PATTERN README.md EXCLUDE)
install(FILES ${KESTOVA_UDEV_RULES} DESTINATION lib/udev/rules.d)
if(KESTOVA_HELP2MAN AND KESTOVA_GZIP)
  install(FILES ${KESTOVA_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# The serial-port plug-in is private to Kestova: it sits in its own folder, found through
# the executables' run path.
set(KESTOVA_PLUGIN_DIR ${CMAKE_INSTALL_LIBDIR}/kestova)
if(TARGET kestova_serial_plugin)
  install(TARGETS kestova_serial_plugin
          LIBRARY DESTINATION ${KESTOVA_PLUGIN_DIR}
          RUNTIME DESTINATION ${KESTOVA_PLUGIN_DIR})
  foreach(exe kestova kestova-cli)
    if(TARGET ${exe})
      set_property(TARGET ${exe} APPEND PROPERTY INSTALL_RPATH "$ORIGIN/../${KESTOVA_PLUGIN_DIR}")
    endif()
  endforeach()
endif()

if(KESTOVA_HAVE_GUI)
  install(TARGETS kestova RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(KESTOVA_GZIP)
    install(FILES ${KESTOVA_GUI_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
  install(FILES ${KESTOVA_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${KESTOVA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  if(KESTOVA_ICONS)
    foreach(size ${KESTOVA_ICON_SIZES})
      install(FILES ${KESTOVA_PACKAGING_DIR}/icons/${size}x${size}/${KESTOVA_APP_ID}.png
              DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    install(FILES ${KESTOVA_LOGO} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${KESTOVA_APP_ID}.svg)
  endif()
endif()

# Debian wants a copyright file; it points at the licences of the third-party assets.
file(GLOB_RECURSE KESTOVA_ASSET_LICENCES RELATIVE ${PROJECT_SOURCE_DIR}/assets CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/assets/*LICENSE* ${PROJECT_SOURCE_DIR}/assets/*LICENCE*
     ${PROJECT_SOURCE_DIR}/assets/*COPYING* ${PROJECT_SOURCE_DIR}/assets/*OFL*.txt)
list(SORT KESTOVA_ASSET_LICENCES)
set(KESTOVA_LICENCE_LINES "")
foreach(f ${KESTOVA_ASSET_LICENCES})
  string(APPEND KESTOVA_LICENCE_LINES "  /usr/share/kestova/${f}\n")
endforeach()
if(NOT KESTOVA_LICENCE_LINES)
  set(KESTOVA_LICENCE_LINES "  (none shipped)\n")
endif()
configure_file(${KESTOVA_PACKAGING_SRC}/copyright.in ${KESTOVA_PACKAGING_DIR}/copyright @ONLY)
install(FILES ${KESTOVA_PACKAGING_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kestova)
if(KESTOVA_GZIP)
  install(FILES ${KESTOVA_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kestova)
endif()
# The installer's manual, where the window's help and kestova-cli help look for it.
include(${PROJECT_SOURCE_DIR}/cmake/Manual.cmake)
kestova_install_manual(${CMAKE_INSTALL_DATADIR}/doc/kestova/manual ${CMAKE_INSTALL_DATADIR}/doc/kestova/screenshots)
install(FILES ${KESTOVA_MANUAL_PDFS} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kestova/manual)

# --- the Debian package ------------------------------------------------------------------

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestova)
set(CPACK_PACKAGE_VENDOR "Kestova")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${KESTOVA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration tool for programmable TV-signal channel amplifiers")
# CPack puts each line as it is into the control file: wrapped here, under 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Kestova finds a channel amplifier plugged in by USB, reads its whole"
  "configuration, and lets the installer pick each input's channels from the"
  "country's channel plan, set levels, equalizer and DC supplies, trim every"
  "channel against the measured output levels, and write it all back."
  "Profiles save, load and prepare configurations, also without a unit;"
  "kestova-cli does the same work from a terminal."
  ""
  "A udev rule gives the user logged in at the seat access to the supported"
  "units.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET kestova_serial_plugin)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_INSTALL_PREFIX}/${KESTOVA_PLUGIN_DIR}")
endif()
configure_file(${KESTOVA_PACKAGING_SRC}/postinst ${KESTOVA_PACKAGING_DIR}/debian/postinst COPYONLY)
configure_file(${KESTOVA_PACKAGING_SRC}/postrm ${KESTOVA_PACKAGING_DIR}/debian/postrm COPYONLY)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${KESTOVA_PACKAGING_DIR}/debian/postinst ${KESTOVA_PACKAGING_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# `package_source` (not used by the Debian package): the tree without builds and caches.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git" "/build[^/]*/" "/\\.cache/" "compile_commands\\.json")
include(CPack)

# --- tests of the installation -----------------------------------------------------------

if(BUILD_TESTING)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/packaging ${PROJECT_BINARY_DIR}/tests/packaging)
endif()
