# libFuzzer targets, built with clang when clang is present (the rest of the project may be built
# with another compiler), each with a short bounded run as a test. New inputs go to the build
# folder's corpus; the seeds in the source tree stay as they are.
find_program(TARVIK_CLANGXX NAMES clang++ clang++-16 clang++-15 clang++-14)
if(NOT TARVIK_CLANGXX)
    message(STATUS "clang++ not found: the fuzz targets are not built")
    return()
endif()

# tarvik_fuzz(NAME SOURCES <files> HEADERS <files> SEEDS <dir> [ARGS <extra libFuzzer flags>])
function(tarvik_fuzz name)
    cmake_parse_arguments(F "" "SEEDS" "SOURCES;HEADERS;ARGS" ${ARGN})
    set(bin "${CMAKE_BINARY_DIR}/fuzz/${name}")
    set(corpus "${CMAKE_BINARY_DIR}/fuzz/corpus-${name}")
    file(MAKE_DIRECTORY "${corpus}")
    add_custom_command(
        OUTPUT "${bin}"
        COMMAND ${TARVIK_CLANGXX} -std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer
                -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
                -DQT_NO_KEYWORDS -I${CMAKE_SOURCE_DIR}
                "-I$<JOIN:$<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>,;-I>"
                ${F_SOURCES} $<TARGET_FILE:Qt6::Core> -o "${bin}"
        DEPENDS ${F_SOURCES} ${F_HEADERS}
        COMMENT "Building the fuzz target ${name} with clang"
        COMMAND_EXPAND_LISTS VERBATIM)
    add_custom_target(${name} ALL DEPENDS "${bin}")
    string(REPLACE "fuzz_" "" short ${name})
    add_test(NAME fuzz.${short}
             COMMAND "${bin}" -max_total_time=20 -seed=1 -max_len=4096 ${F_ARGS} "${corpus}" "${F_SEEDS}")
    set_tests_properties(fuzz.${short} PROPERTIES LABELS fuzz TIMEOUT 120
        ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()

# The GIF frame cutter.
tarvik_fuzz(fuzz_gifsplit
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_gifsplit.cpp ${CMAKE_SOURCE_DIR}/core/animation/gifsplit.cpp
    HEADERS ${CMAKE_SOURCE_DIR}/core/animation/gifsplit.h
    SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/seeds
    ARGS "-dict=${CMAKE_CURRENT_SOURCE_DIR}/fuzz/gifsplit.dict")
# The score file reader.
tarvik_fuzz(fuzz_scorefile
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_scorefile.cpp ${CMAKE_SOURCE_DIR}/core/scores/scorefile.cpp
            ${CMAKE_SOURCE_DIR}/core/textcodec.cpp
    HEADERS ${CMAKE_SOURCE_DIR}/core/scores/scorefile.h ${CMAKE_SOURCE_DIR}/core/textcodec.h
    SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/seeds-scores)
