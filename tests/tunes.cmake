# Each tune the build makes from assets/tunes/<name>.abc plays what tests/tunes/<name>.notes lists
# (tools/midi_notes.py: same tempo, instruments, controllers and notes, within its tolerances).
# After a deliberate change to a tune, list it anew:
#   tools/midi_notes.py list <build>/app/Geluid/<name>.mid > tests/tunes/<name>.notes
find_package(Python3 COMPONENTS Interpreter REQUIRED)
file(GLOB tune_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tunes/*.notes)
foreach(list ${tune_lists})
    get_filename_component(name ${list} NAME_WE)
    add_test(NAME platform.tune.${name}
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/midi_notes.py compare ${list}
                "${TARVIK_APP_DIR}/Geluid/${name}.mid")
    set_tests_properties(platform.tune.${name} PROPERTIES LABELS platform)
endforeach()
# The comparison itself: that it sees each kind of difference.
add_test(NAME unit.midi_notes COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tunes/test_midi_notes.py)
set_tests_properties(unit.midi_notes PROPERTIES LABELS unit
    ENVIRONMENT "PYTHONPATH=${CMAKE_SOURCE_DIR}/tools;PYTHONDONTWRITEBYTECODE=1")
