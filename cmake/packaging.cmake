# The Debian package, built by CPack from what `cmake --install` installs (the programs and
# their data, never the tests); scripts/package.sh builds and checks it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME karven)
# "3.0e", as the program shows it: a valid Debian version that sorts after 3.0 and before 3.0f.
set(CPACK_PACKAGE_VERSION ${KARVEN_VERSION_TEXT})
set(CPACK_PACKAGE_VENDOR "The Karven developers")
set(CPACK_PACKAGE_CONTACT "The Karven developers <developers@karven.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KARVEN_PROJECT_URL})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for INI files that logs every change")
set(CPACK_PACKAGE_DESCRIPTION
    "Karven lists an INI file's sections and the selected section's key=value
lines, and edits them in place: every line it does not change stays byte for
byte as it was. Every change is recorded in one change log shared by all
files, so each edit can be reviewed, undone and redone from the log viewer.
It also checks and repairs files, searches one file or many, and prints.
.
The companion command karven-ini gives scripts the same keyed access to INI
files, through the same change log.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# The libraries the programs link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Opening documents and mail go through xdg-open and xdg-email; Qt's own catalogs translate
# the standard dialogs' buttons.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
# Qt plugins loaded at run time, which no link names: their packages are looked up when the
# package is made (cmake/packaging-depends.cmake). The SVG icon engine draws the icons. (The
# X11 platform plugin ships in libqt6gui6, which the programs link.)
set(CPACK_KARVEN_PLUGIN_FOLDER ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
set(CPACK_KARVEN_RUNTIME_PLUGINS iconengines/libqsvgicon.so)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/packaging-depends.cmake)

# A native package's documents, as Debian policy asks: the copyright and a changelog, gzipped
# without a name or time stamp so that the package is the same from one build to the next.
execute_process(COMMAND date -u -R -d ${KARVEN_RELEASE_DATE}
                OUTPUT_VARIABLE KARVEN_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(data/debian/changelog.in packaging/changelog @ONLY)
execute_process(COMMAND gzip -9n -c packaging/changelog
                WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                OUTPUT_FILE ${CMAKE_BINARY_DIR}/packaging/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES data/debian/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
