# Installation, in Debian's layout for games: the program in <prefix>/games, its modules (sound,
# chart, speech) in <prefix>/lib/games/tarvik, what it reads in <prefix>/share/games/tarvik (Beeld/, Geluid/,
# Data/Help.txt and the empty top 10 that each player's own file starts from), a desktop entry,
# an icon, AppStream metadata and a man page. The program finds its data folder and its
# modules from its own place, so any prefix works.
include(GNUInstallDirs)
set(TARVIK_INSTALL_BINDIR "games" CACHE STRING "Where the program goes, below the prefix")
set(TARVIK_INSTALL_DATADIR "share/games/tarvik" CACHE STRING "Where its pictures, sounds and texts go")
set(TARVIK_INSTALL_LIBDIR "lib/games/tarvik" CACHE STRING "Where its modules go")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The program looks for its data folder at this place relative to its own folder.
file(RELATIVE_PATH data_from_bin "/prefix/${TARVIK_INSTALL_BINDIR}" "/prefix/${TARVIK_INSTALL_DATADIR}")
target_compile_definitions(tarvik_platform PRIVATE TARVIK_DATA_FROM_BIN="${data_from_bin}")

# The program links system libraries only: no run path of its own once installed.
set_target_properties(tarvik PROPERTIES INSTALL_RPATH "")
install(TARGETS tarvik RUNTIME DESTINATION ${TARVIK_INSTALL_BINDIR})
# The sound module, which the program loads from this place relative to its own folder.
if(TARGET tarvik_sound)
    install(TARGETS tarvik_sound LIBRARY DESTINATION ${TARVIK_INSTALL_LIBDIR})
    file(RELATIVE_PATH sound_from_bin "/prefix/${TARVIK_INSTALL_BINDIR}" "/prefix/${TARVIK_INSTALL_LIBDIR}/libtarvik_sound.so")
    target_compile_definitions(tarvik_platform PRIVATE TARVIK_SOUND_FROM_BIN="${sound_from_bin}")
endif()
# The speech module, beside the sound module. The program looks for it there even when this build
# has none (no Qt TextToSpeech): a speaker then says the module is missing.
if(TARGET tarvik_speech)
    install(TARGETS tarvik_speech LIBRARY DESTINATION ${TARVIK_INSTALL_LIBDIR})
endif()
file(RELATIVE_PATH speech_from_bin "/prefix/${TARVIK_INSTALL_BINDIR}" "/prefix/${TARVIK_INSTALL_LIBDIR}/libtarvik_speech.so")
target_compile_definitions(tarvik_platform PRIVATE TARVIK_SPEECH_FROM_BIN="${speech_from_bin}")
# The set-up of a class database on a PostgreSQL server, for the school's administrator.
install(FILES "${CMAKE_SOURCE_DIR}/packaging/classroom.sql" DESTINATION ${TARVIK_INSTALL_DATADIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# The chart module of the view for grown-ups, beside the sound module.
install(TARGETS tarvik_chart LIBRARY DESTINATION ${TARVIK_INSTALL_LIBDIR})
file(RELATIVE_PATH chart_from_bin "/prefix/${TARVIK_INSTALL_BINDIR}" "/prefix/${TARVIK_INSTALL_LIBDIR}/libtarvik_chart.so")
# Given to the loader's one source file alone (other targets reuse the forms' precompiled header).
set_property(SOURCE "${CMAKE_SOURCE_DIR}/forms/progress/daychart.cpp" TARGET_DIRECTORY tarvik_forms
    APPEND PROPERTY COMPILE_DEFINITIONS TARVIK_CHART_FROM_BIN="${chart_from_bin}")
set_property(SOURCE "${CMAKE_SOURCE_DIR}/forms/progress/daychart.cpp" TARGET_DIRECTORY tarvik_forms
    PROPERTY SKIP_PRECOMPILE_HEADERS ON)
install(DIRECTORY "${TARVIK_APP_DIR}/Beeld" "${TARVIK_APP_DIR}/Geluid" DESTINATION ${TARVIK_INSTALL_DATADIR}
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# The empty top 10 is the one kept in the tree: the build folder's own file holds the developer's
# games.
# Help.txt and, beside it, the help text in each other language (tools/texts.cmake copies them).
set(help_files "${TARVIK_APP_DIR}/Data/Help.txt")
foreach(lang IN LISTS TARVIK_HELP_LANGUAGES)
    list(APPEND help_files "${TARVIK_APP_DIR}/Data/Help_${lang}.txt")
endforeach()
install(FILES ${help_files} "${CMAKE_SOURCE_DIR}/assets/texts/scores1.dat"
        DESTINATION ${TARVIK_INSTALL_DATADIR}/Data)

# The desktop entry starts the program by its full path, under the prefix of this install
# (which `cmake --install --prefix` and CPack choose only when installing).
install(CODE "
    file(READ \"${CMAKE_CURRENT_LIST_DIR}/example.korand.Tarvik.desktop.in\" entry)
    string(REPLACE \"@TARVIK_EXEC@\" \"\${CMAKE_INSTALL_PREFIX}/${TARVIK_INSTALL_BINDIR}/tarvik\" entry \"\${entry}\")
    file(WRITE \"${CMAKE_BINARY_DIR}/packaging/desktop/example.korand.Tarvik.desktop\" \"\${entry}\")
    file(INSTALL \"${CMAKE_BINARY_DIR}/packaging/desktop/example.korand.Tarvik.desktop\"
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
")
install(FILES ${CMAKE_CURRENT_LIST_DIR}/example.korand.Tarvik.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/example.korand.Tarvik.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The man page, compressed as Debian wants it.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/tarvik.6.gz
    COMMAND ${GZIP_EXECUTABLE} -9n -c ${CMAKE_CURRENT_LIST_DIR}/tarvik.6 > ${CMAKE_BINARY_DIR}/packaging/tarvik.6.gz
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tarvik.6 VERBATIM)
add_custom_target(tarvik_manpage ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/tarvik.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/tarvik.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

include(${CMAKE_CURRENT_LIST_DIR}/deb.cmake)
