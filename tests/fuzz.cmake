# libFuzzer target for the GIF frame cutter, built with clang when clang is present (the rest
# of the project may be built with another compiler), and a short bounded run as a test.
find_program(TARVIK_CLANGXX NAMES clang++ clang++-16 clang++-15 clang++-14)
if(TARVIK_CLANGXX)
    set(fuzz_dir "${CMAKE_BINARY_DIR}/fuzz")
    set(fuzz_bin "${fuzz_dir}/fuzz_gifsplit")
    set(fuzz_src "${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_gifsplit.cpp" "${CMAKE_SOURCE_DIR}/animation/gifsplit.cpp")
    file(MAKE_DIRECTORY "${fuzz_dir}/corpus")
    add_custom_command(
        OUTPUT "${fuzz_bin}"
        COMMAND ${TARVIK_CLANGXX} -std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer
                -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
                -DQT_NO_KEYWORDS -I${CMAKE_SOURCE_DIR}
                "-I$<JOIN:$<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>,;-I>"
                ${fuzz_src} $<TARGET_FILE:Qt6::Core> -o "${fuzz_bin}"
        DEPENDS ${fuzz_src} "${CMAKE_SOURCE_DIR}/animation/gifsplit.h"
        COMMENT "Building the GIF cutter fuzz target with clang"
        COMMAND_EXPAND_LISTS VERBATIM)
    add_custom_target(fuzz_gifsplit ALL DEPENDS "${fuzz_bin}")

    # New inputs go to the build folder's corpus; the seeds in the source tree stay as they are.
    add_test(NAME fuzz.gifsplit
             COMMAND "${fuzz_bin}" -max_total_time=20 -seed=1 -max_len=4096
                     "-dict=${CMAKE_CURRENT_SOURCE_DIR}/fuzz/gifsplit.dict"
                     "${fuzz_dir}/corpus" "${CMAKE_CURRENT_SOURCE_DIR}/fuzz/seeds")
    set_tests_properties(fuzz.gifsplit PROPERTIES LABELS fuzz TIMEOUT 120
        ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
else()
    message(STATUS "clang++ not found: the GIF cutter fuzz target is not built")
endif()

# The score file reader, the same way.
if(TARVIK_CLANGXX)
    set(fuzz_scores_bin "${CMAKE_BINARY_DIR}/fuzz/fuzz_scorefile")
    set(fuzz_scores_src "${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_scorefile.cpp" "${CMAKE_SOURCE_DIR}/scores/scorefile.cpp")
    file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz/corpus-scores")
    add_custom_command(
        OUTPUT "${fuzz_scores_bin}"
        COMMAND ${TARVIK_CLANGXX} -std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer
                -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
                -DQT_NO_KEYWORDS -I${CMAKE_SOURCE_DIR}
                "-I$<JOIN:$<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>,;-I>"
                ${fuzz_scores_src} $<TARGET_FILE:Qt6::Core> -o "${fuzz_scores_bin}"
        DEPENDS ${fuzz_scores_src} "${CMAKE_SOURCE_DIR}/scores/scorefile.h"
        COMMENT "Building the score file fuzz target with clang"
        COMMAND_EXPAND_LISTS VERBATIM)
    add_custom_target(fuzz_scorefile ALL DEPENDS "${fuzz_scores_bin}")
    add_test(NAME fuzz.scorefile
             COMMAND "${fuzz_scores_bin}" -max_total_time=20 -seed=1 -max_len=4096
                     "${CMAKE_BINARY_DIR}/fuzz/corpus-scores" "${CMAKE_CURRENT_SOURCE_DIR}/fuzz/seeds-scores")
    set_tests_properties(fuzz.scorefile PROPERTIES LABELS fuzz TIMEOUT 120
        ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()
