# Where `cmake --install` (and so the package) puts the program and its desktop files.
include(GNUInstallDirs)

install(TARGETS pascua RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "data/${PASCUA_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "data/${PASCUA_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "data/${PASCUA_APP_ID}.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
