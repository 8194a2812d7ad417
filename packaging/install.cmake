# Installation: the whole program folder under lib/tarvik, a launcher in bin, a desktop file,
# an icon and AppStream metadata.
include(GNUInstallDirs)
set(TARVIK_PROGRAM_DIR "${CMAKE_INSTALL_LIBDIR}/tarvik")
file(RELATIVE_PATH TARVIK_REL_PROGRAM_DIR "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${TARVIK_PROGRAM_DIR}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/tarvik.in ${CMAKE_BINARY_DIR}/launcher/tarvik @ONLY)

install(TARGETS tarvik RUNTIME DESTINATION ${TARVIK_PROGRAM_DIR})
install(DIRECTORY "${TARVIK_APP_DIR}/Beeld" "${TARVIK_APP_DIR}/Geluid" DESTINATION ${TARVIK_PROGRAM_DIR})
install(FILES "${TARVIK_APP_DIR}/Data/Help.txt" DESTINATION ${TARVIK_PROGRAM_DIR}/Data OPTIONAL)
# A score file already installed holds a child's results: never replace it.
install(CODE "
  set(dest \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TARVIK_PROGRAM_DIR}/Data/scores1.dat\")
  if(NOT EXISTS \"\${dest}\" AND EXISTS \"${TARVIK_APP_DIR}/Data/scores1.dat\")
    file(INSTALL \"${TARVIK_APP_DIR}/Data/scores1.dat\" DESTINATION \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TARVIK_PROGRAM_DIR}/Data\")
  else()
    message(STATUS \"Keeping: \${dest}\")
  endif()
")
install(PROGRAMS ${CMAKE_BINARY_DIR}/launcher/tarvik DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/example.korand.Tarvik.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/example.korand.Tarvik.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/example.korand.Tarvik.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
