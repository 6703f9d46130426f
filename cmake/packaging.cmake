# `cpack -G DEB` makes a Debian package of what install.cmake installs, as lintian wants it: the
# licence in Debian's machine-readable form, the changelog and the manual page compressed, the
# version from project() alone. Its dependencies are read from the shared libraries the program
# links (dpkg-shlibdeps), never written by hand. With SOURCE_DATE_EPOCH set, two builds of the same
# sources give the same package, byte for byte.
include(GNUInstallDirs)

set(CPACK_PACKAGE_NAME pascua)
set(CPACK_PACKAGE_VENDOR "The Pascua developers")
set(CPACK_PACKAGE_CONTACT "The Pascua developers <pascua@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "${PASCUA_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's face, Qt's own texts in the user's language, and Qt's Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, qt6-translations-l10n, qt6-wayland")

include(cmake/release_notes.cmake)

# Files made here for the package, each compressed as Debian does: gzip -9, no name, no time.
set(doc_dir "${PROJECT_BINARY_DIR}/doc")
file(WRITE "${doc_dir}/changelog" "${PASCUA_CHANGELOG}")
configure_file(docs/pascua.1.in "${doc_dir}/pascua.1" @ONLY)
# The licence, from LICENSE, in Debian's machine-readable copyright format.
file(READ LICENSE licence)
string(REGEX REPLACE "^.*Copyright[^\n]*\n\n" "" licence "${licence}")  # the terms alone
string(STRIP "${licence}" licence)
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence " ${licence}")
file(WRITE "${doc_dir}/copyright"
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: pascua

Files: *
Copyright: 2026 The Pascua developers
License: MIT

License: MIT
${licence}
")
foreach(file changelog pascua.1)
  add_custom_command(OUTPUT "${doc_dir}/${file}.gz"
    COMMAND gzip -9 --no-name --keep --force "${doc_dir}/${file}"
    DEPENDS "${doc_dir}/${file}" VERBATIM)
endforeach()
add_custom_target(package_documents ALL DEPENDS "${doc_dir}/changelog.gz" "${doc_dir}/pascua.1.gz")

install(FILES "${doc_dir}/pascua.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
# Where lintian reports AppStream's warning about the missing homepage (Debian 13 on), the package
# says why that is right (data/pascua.lintian-overrides). An older lintian knows no such tag, and
# refuses an override of one.
if(EXISTS /usr/share/lintian/tags/a/appstream-metadata-validation-failed.tag)
  install(FILES data/pascua.lintian-overrides RENAME pascua
          DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides")
endif()
install(FILES "${doc_dir}/copyright" "${doc_dir}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")

include(CPack)
