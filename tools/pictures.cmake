# The program folder's pictures and texts: die faces, reward pictures, the farewell dog,
# the help text and an empty score file (made only when none exists yet).
find_package(GIF 5 REQUIRED)

add_executable(tarvik_pictures
    pictures/main.cpp pictures/pictures.h
    pictures/art.cpp pictures/art.h pictures/puppy.cpp
    pictures/dice.cpp pictures/scenes.cpp pictures/gifwriter.cpp)
target_link_libraries(tarvik_pictures PRIVATE Qt6::Gui GIF::GIF)
# A known place, so tests can run it on a scratch folder.
set_target_properties(tarvik_pictures PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools")

set(pictures_help "${CMAKE_CURRENT_SOURCE_DIR}/pictures/Help.txt")
set(pictures_out "${TARVIK_APP_DIR}/Beeld/hond.gif" "${TARVIK_APP_DIR}/Data/Help.txt")
foreach(v RANGE 1 6)
    list(APPEND pictures_out "${TARVIK_APP_DIR}/Beeld/tarviksteen${v}B.jpg" "${TARVIK_APP_DIR}/Beeld/tarviksteen${v}C.jpg")
endforeach()
foreach(n RANGE 1 14)
    list(APPEND pictures_out "${TARVIK_APP_DIR}/Beeld/pup${n}.jpg")
endforeach()

# Data/scores1.dat is deliberately no OUTPUT: the generator only creates it when it is missing,
# and a clean must never delete a child's scores.
add_custom_command(
    OUTPUT ${pictures_out}
    COMMAND tarvik_pictures --app "${TARVIK_APP_DIR}" --help-text "${pictures_help}"
    DEPENDS tarvik_pictures "${pictures_help}"
    COMMENT "Drawing die faces, reward pictures, the farewell dog and the help text"
    VERBATIM)
add_custom_target(assets_pictures DEPENDS ${pictures_out})
list(APPEND TARVIK_ASSET_TARGETS assets_pictures)
