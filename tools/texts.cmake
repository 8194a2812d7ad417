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
# The help text in the other languages, Data/Help_<code>.txt, copied the same way.
set(TARVIK_HELP_FILES "${TARVIK_APP_DIR}/Data/Help.txt")
foreach(lang IN LISTS TARVIK_HELP_LANGUAGES)
    add_custom_command(
        OUTPUT "${TARVIK_APP_DIR}/Data/Help_${lang}.txt"
        COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/assets/texts/Help_${lang}.txt"
                "${TARVIK_APP_DIR}/Data/Help_${lang}.txt"
        DEPENDS "${CMAKE_SOURCE_DIR}/assets/texts/Help_${lang}.txt"
        COMMENT "Copying Data/Help_${lang}.txt"
        VERBATIM)
    list(APPEND TARVIK_HELP_FILES "${TARVIK_APP_DIR}/Data/Help_${lang}.txt")
endforeach()
add_custom_target(assets_texts
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/copy_if_missing.sh "${CMAKE_SOURCE_DIR}/assets/texts/scores1.dat"
            "${TARVIK_APP_DIR}/Data/scores1.dat"
    DEPENDS ${TARVIK_HELP_FILES}
    VERBATIM)
list(APPEND TARVIK_ASSET_TARGETS assets_texts)
