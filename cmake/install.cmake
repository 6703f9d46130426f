# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# Where `cmake --install` (and so the package) puts the program and its desktop files. The desktop
# entry and the AppStream metadata take the application ID, the version and its day from this build.
include(GNUInstallDirs)

configure_file(data/pascua.desktop.in "data/${PASCUA_APP_ID}.desktop" @ONLY)
configure_file(data/pascua.metainfo.xml.in "data/${PASCUA_APP_ID}.metainfo.xml" @ONLY)

configure_file(docs/pascua.1.in docs/pascua.1 @ONLY)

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
install(FILES "${PROJECT_BINARY_DIR}/docs/pascua.1" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
