# Where `cmake --install` (and so the package) puts the program and its desktop files. The desktop
# entry and the AppStream metadata take the application ID and the version from this build.
include(GNUInstallDirs)

# What the program is, in a paragraph: the package's description and the metadata's English one.
# Lines stay under 80 characters, as a Debian package's description wants them.
set(PASCUA_DESCRIPTION
    "Pascua gives the date of Easter Sunday for any year of the Gregorian calendar.
Its window, in Spanish, lists the years 1980 to 2050; pick one or type any
other, press CALCULAR, and the day, the month and a month calendar show Easter
Sunday of that year.")

configure_file(data/pascua.desktop.in "data/${PASCUA_APP_ID}.desktop" @ONLY)
configure_file(data/pascua.metainfo.xml.in "data/${PASCUA_APP_ID}.metainfo.xml" @ONLY)

install(TARGETS pascua RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${PROJECT_BINARY_DIR}/data/${PASCUA_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_BINARY_DIR}/data/${PASCUA_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES data/pascua.svg RENAME "${PASCUA_APP_ID}.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
foreach(size IN LISTS PASCUA_ICON_SIZES)
  install(FILES "${PROJECT_BINARY_DIR}/icon/${size}.png" RENAME "${PASCUA_APP_ID}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
