# Beeld/tarviksteen.gif: the board's animated picture, a tumbling die (see animgif/main.cpp).
find_package(GIF 5 REQUIRED)

# It checks its own output with the program's frame cutter, compiled in here (see CMakeLists.txt).
add_executable(tarvik_animgif animgif/main.cpp ${CMAKE_SOURCE_DIR}/core/animation/gifsplit.cpp)
target_include_directories(tarvik_animgif PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_definitions(tarvik_animgif PRIVATE QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)
target_link_libraries(tarvik_animgif PRIVATE Qt6::Gui GIF::GIF)
set_target_properties(tarvik_animgif PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools")

set(animgif_out "${TARVIK_APP_DIR}/Beeld/tarviksteen.gif")
add_custom_command(
    OUTPUT "${animgif_out}"
    COMMAND tarvik_animgif "${animgif_out}"
    DEPENDS tarvik_animgif
    COMMENT "Drawing the tumbling die of the animated picture"
    VERBATIM)
add_custom_target(assets_animgif DEPENDS "${animgif_out}")
list(APPEND TARVIK_ASSET_TARGETS assets_animgif)
