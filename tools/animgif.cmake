# Beeld/tarviksteen.gif: the board's animated picture, a tumbling die (see animgif/main.cpp).
find_package(GIF 5 REQUIRED)

add_executable(tarvik_animgif animgif/main.cpp)
target_link_libraries(tarvik_animgif PRIVATE tarvik_core Qt6::Gui GIF::GIF)
set_target_properties(tarvik_animgif PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools")

set(animgif_out "${TARVIK_APP_DIR}/Beeld/tarviksteen.gif")
add_custom_command(
    OUTPUT "${animgif_out}"
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:tarvik_animgif> "${animgif_out}"
    DEPENDS tarvik_animgif
    COMMENT "Drawing the tumbling die of the animated picture"
    VERBATIM)
add_custom_target(assets_animgif DEPENDS "${animgif_out}")
list(APPEND TARVIK_ASSET_TARGETS assets_animgif)
