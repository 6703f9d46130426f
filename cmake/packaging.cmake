# `cpack -G DEB` makes a Debian package of what install.cmake installs. Its dependencies are read
# from the shared libraries the program links (dpkg-shlibdeps), never written by hand.
set(CPACK_PACKAGE_NAME pascua)
set(CPACK_PACKAGE_VENDOR "Pascua")
set(CPACK_PACKAGE_CONTACT "Pascua maintainers <maintainers@pascua.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Easter Sunday of any year, in one small window")
set(CPACK_PACKAGE_DESCRIPTION
    "Pascua gives the date of Easter Sunday for any year of the Gregorian calendar. Its window, in
Spanish, lists the years 1980 to 2050; pick one or type any other, press CALCULAR, and the day,
the month and a month calendar show Easter Sunday of that year.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's face, Qt's own texts in the user's language, and Qt's Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, qt6-translations-l10n, qt6-wayland")

include(CPack)
