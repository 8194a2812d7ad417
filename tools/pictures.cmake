# The program's pictures. Each is an SVG file in assets/pictures/; tarvik_render (render/main.cpp)
# renders it into the program folder at the size and in the format the program reads:
#   rewards/rewardNN.svg       -> Beeld/pupN.jpg            the fourteen reward pictures
#   dice/white-V.svg, red-V.svg -> Beeld/tarviksteenVB.jpg, tarviksteenVC.jpg  the die faces
#   farewell-dog.svg           -> Beeld/hond.gif            the farewell dog
#   tumbling-die/frameNN.svg   -> Beeld/tarviksteen.gif     the board's animated die
find_package(GIF 5 REQUIRED)

# It checks an animation with the program's frame cutter, compiled in here.
add_executable(tarvik_render render/main.cpp ${CMAKE_SOURCE_DIR}/core/animation/gifsplit.cpp)
target_include_directories(tarvik_render PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_definitions(tarvik_render PRIVATE QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)
target_link_libraries(tarvik_render PRIVATE Qt6::Gui Qt6::Svg GIF::GIF)
set_target_properties(tarvik_render PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools" AUTOMOC OFF)

set(pictures_src "${CMAKE_SOURCE_DIR}/assets/pictures")
set(pictures_out "")
# tarvik_picture(OUT SVG... [ARGS options]): one rendered file of the program folder's Beeld/.
function(tarvik_picture out)
    cmake_parse_arguments(arg "" "" "SOURCES;ARGS" ${ARGN})
    list(TRANSFORM arg_SOURCES PREPEND "${pictures_src}/")
    add_custom_command(
        OUTPUT "${TARVIK_APP_DIR}/Beeld/${out}"
        COMMAND tarvik_render ${arg_ARGS} "${TARVIK_APP_DIR}/Beeld/${out}" ${arg_SOURCES}
        DEPENDS tarvik_render ${arg_SOURCES}
        COMMENT "Rendering Beeld/${out}"
        VERBATIM)
    set(pictures_out ${pictures_out} "${TARVIK_APP_DIR}/Beeld/${out}" PARENT_SCOPE)
endfunction()

# The dice are drawn at four times their size and scaled down, as the pictures were first made.
foreach(v RANGE 1 6)
    tarvik_picture(tarviksteen${v}B.jpg SOURCES dice/white-${v}.svg ARGS --supersample 4 --quality 96)
    tarvik_picture(tarviksteen${v}C.jpg SOURCES dice/red-${v}.svg ARGS --supersample 4 --quality 96)
endforeach()
foreach(n RANGE 1 14)
    string(LENGTH "${n}" digits)
    if(digits EQUAL 1)
        set(nn "0${n}")
    else()
        set(nn "${n}")
    endif()
    tarvik_picture(pup${n}.jpg SOURCES rewards/reward${nn}.svg ARGS --quality 92)
endforeach()
tarvik_picture(hond.gif SOURCES farewell-dog.svg)
# Ten frames, with their delays in hundredths of a second: a rest on the ground, then quick while
# in the air.
tarvik_picture(tarviksteen.gif
    SOURCES tumbling-die/frame01.svg tumbling-die/frame02.svg tumbling-die/frame03.svg tumbling-die/frame04.svg
            tumbling-die/frame05.svg tumbling-die/frame06.svg tumbling-die/frame07.svg tumbling-die/frame08.svg
            tumbling-die/frame09.svg tumbling-die/frame10.svg
    ARGS --supersample 4 --delays 15,12,9,8,8,8,8,9,11,13)

add_custom_target(assets_pictures DEPENDS ${pictures_out})
list(APPEND TARVIK_ASSET_TARGETS assets_pictures)
