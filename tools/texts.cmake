# The program's texts, kept in assets/texts/ with the Windows line ends (CR LF) the program reads.
# Data/Help.txt is copied as it is. Data/scores1.dat, the empty top 10, is copied only when the
# program folder has none yet: it is deliberately no OUTPUT of a rule, so that neither a clean
# nor a rebuild ever deletes or overwrites a child's scores. It runs at every build, so a
# deleted score file comes back empty.
add_custom_command(
    OUTPUT "${TARVIK_APP_DIR}/Data/Help.txt"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/assets/texts/Help.txt" "${TARVIK_APP_DIR}/Data/Help.txt"
    DEPENDS "${CMAKE_SOURCE_DIR}/assets/texts/Help.txt"
    COMMENT "Copying Data/Help.txt"
    VERBATIM)
# The help text in the other languages, Data/Help_<code>.txt, copied the same way when its source
# is there; a language without its file reads the Dutch one. The glob only makes the build
# configure again when such a file comes or goes.
file(GLOB help_translations CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/texts/Help_*.txt")
set(TARVIK_HELP_FILES "${TARVIK_APP_DIR}/Data/Help.txt")
foreach(lang IN LISTS TARVIK_HELP_LANGUAGES)
    set(help_source "${CMAKE_SOURCE_DIR}/assets/texts/Help_${lang}.txt")
    if(EXISTS "${help_source}")
        add_custom_command(
            OUTPUT "${TARVIK_APP_DIR}/Data/Help_${lang}.txt"
            COMMAND ${CMAKE_COMMAND} -E copy "${help_source}" "${TARVIK_APP_DIR}/Data/Help_${lang}.txt"
            DEPENDS "${help_source}"
            COMMENT "Copying Data/Help_${lang}.txt"
            VERBATIM)
        list(APPEND TARVIK_HELP_FILES "${TARVIK_APP_DIR}/Data/Help_${lang}.txt")
    endif()
endforeach()
add_custom_target(assets_texts
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/copy_if_missing.sh "${CMAKE_SOURCE_DIR}/assets/texts/scores1.dat"
            "${TARVIK_APP_DIR}/Data/scores1.dat"
    DEPENDS ${TARVIK_HELP_FILES}
    VERBATIM)
list(APPEND TARVIK_ASSET_TARGETS assets_texts)
