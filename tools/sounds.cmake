# The program's sounds: the right and wrong chimes and the eight background tunes, made by our own
# generator from the note lists in tools/sounds/tunes/.
add_executable(tarvik_soundgen
    ${CMAKE_CURRENT_LIST_DIR}/sounds/soundgen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sounds/tune.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sounds/tune.h)
set(tarvik_tunes cooleys wilucome ballet highreel furelise2 duits singingrain pipeswed)
set(tarvik_sound_outputs "${TARVIK_APP_DIR}/Geluid/goed.wav" "${TARVIK_APP_DIR}/Geluid/fout.wav")
set(tarvik_tune_sources "")
foreach(t ${tarvik_tunes})
    list(APPEND tarvik_sound_outputs "${TARVIK_APP_DIR}/Geluid/${t}.mid")
    list(APPEND tarvik_tune_sources "${CMAKE_CURRENT_LIST_DIR}/sounds/tunes/${t}.tune")
endforeach()
add_custom_command(
    OUTPUT ${tarvik_sound_outputs}
    COMMAND tarvik_soundgen "${TARVIK_APP_DIR}/Geluid" "${CMAKE_CURRENT_LIST_DIR}/sounds/tunes" ${tarvik_tunes}
    DEPENDS tarvik_soundgen ${tarvik_tune_sources}
    COMMENT "Making the sounds and tunes in Geluid/"
    VERBATIM)
add_custom_target(assets_sounds DEPENDS ${tarvik_sound_outputs})
list(APPEND TARVIK_ASSET_TARGETS assets_sounds)
