# The program's sounds. The right and wrong sounds are WAV files kept in assets/sounds/, copied
# as they are. The eight tunes are ABC files in assets/tunes/; abc2midi (Debian's abcmidi) makes
# each one's General MIDI file.
find_program(ABC2MIDI abc2midi REQUIRED)
set(tarvik_sound_outputs "")
foreach(s goed.wav fout.wav)
    add_custom_command(
        OUTPUT "${TARVIK_APP_DIR}/Geluid/${s}"
        COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/assets/sounds/${s}" "${TARVIK_APP_DIR}/Geluid/${s}"
        DEPENDS "${CMAKE_SOURCE_DIR}/assets/sounds/${s}"
        COMMENT "Copying Geluid/${s}"
        VERBATIM)
    list(APPEND tarvik_sound_outputs "${TARVIK_APP_DIR}/Geluid/${s}")
endforeach()
# In the order of the program's tune numbers 8, 1 to 7.
set(TARVIK_TUNES cooleys wilucome ballet highreel furelise2 duits singingrain pipeswed)
foreach(t ${TARVIK_TUNES})
    add_custom_command(
        OUTPUT "${TARVIK_APP_DIR}/Geluid/${t}.mid"
        COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/abc2midi.sh ${ABC2MIDI} "${CMAKE_SOURCE_DIR}/assets/tunes/${t}.abc"
                "${TARVIK_APP_DIR}/Geluid/${t}.mid"
        DEPENDS "${CMAKE_SOURCE_DIR}/assets/tunes/${t}.abc" ${CMAKE_CURRENT_LIST_DIR}/abc2midi.sh
        COMMENT "Making Geluid/${t}.mid"
        VERBATIM)
    list(APPEND tarvik_sound_outputs "${TARVIK_APP_DIR}/Geluid/${t}.mid")
endforeach()
add_custom_target(assets_sounds DEPENDS ${tarvik_sound_outputs})
list(APPEND TARVIK_ASSET_TARGETS assets_sounds)
