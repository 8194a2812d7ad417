# The Debian package (cpack -G DEB, see ./package): section games, dependencies from the
# binary (dpkg-shlibdeps) plus the soundfont and fonts the program needs at run time.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvik)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
    COMMAND ${GZIP_EXECUTABLE} -9n -c ${CMAKE_CURRENT_LIST_DIR}/changelog > ${CMAKE_BINARY_DIR}/packaging/changelog.gz
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog VERBATIM)
add_custom_target(tarvik_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvik)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR KORAND)
set(CPACK_PACKAGE_CONTACT "KORAND <info@korand.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "practise addition and multiplication tables with dice")
# CPack puts the summary on the first line and this text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "TARVIK is a game in Dutch with which a young child practises addition and
multiplication. Eleven dice roll, one cell of a table lights up, and the child
types the sum or the product of its two dice. Right answers earn points, and
the best results go into a top 10, which a class or a family can share.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.korand.example")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside what dpkg-shlibdeps finds: the General MIDI soundfont of the tunes, the fonts of the
# forms, Qt's SVG image plugin, through which the forms' pictures load (the program does not
# link QtSvg itself, so shlibdeps cannot see it), and Qt SQL's SQLite driver, the plugin that
# reads and writes the record of every answer (loaded at run time, so shlibdeps cannot see it
# either), and its PostgreSQL driver, through which the answers go to a class database. Qt's own
# translations give Qt's dialogs the words of the program's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "timgm6mb-soundfont | fluid-soundfont-gm, fonts-liberation2, fonts-dejavu-core, libqt6svg6 (>= 6.4), libqt6sql6-sqlite (>= 6.4), libqt6sql6-psql (>= 6.4), qt6-translations-l10n")
# Read-aloud, when the build has the speech module: Qt TextToSpeech, which the module links (named
# here as well as found by shlibdeps, so no change there drops it), and the voice itself,
# speech-dispatcher with espeak-ng's voices through Qt's speechd plugin. Those are recommended
# only: a school without them installs the game, which plays on without read-aloud.
if(TARGET tarvik_speech)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libqt6texttospeech6 (>= 6.4)")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "speech-dispatcher, speech-dispatcher-espeak-ng, qt6-speech-speechd-plugin")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
