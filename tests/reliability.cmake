# Reliability: a process that keeps answering is killed at random moments.
add_executable(answering_child reliability/answering_child.cpp)
target_link_libraries(answering_child PRIVATE tarvik_forms)
tarvik_test_moc(answering_child ${CMAKE_CURRENT_SOURCE_DIR}/reliability/answering_child.cpp)
if(TARVIK_PCH)
    target_precompile_headers(answering_child REUSE_FROM tarvik_forms)
endif()
add_executable(tst_killanswering reliability/tst_killanswering.cpp)
target_link_libraries(tst_killanswering PRIVATE Qt6::Core Qt6::Sql Qt6::Test)
tarvik_test_moc(tst_killanswering ${CMAKE_CURRENT_SOURCE_DIR}/reliability/tst_killanswering.cpp)
target_compile_definitions(tst_killanswering PRIVATE ANSWERING_CHILD="$<TARGET_FILE:answering_child>")
add_dependencies(tst_killanswering answering_child)
add_test(NAME reliability.tst_killanswering COMMAND tst_killanswering)
set_tests_properties(reliability.tst_killanswering PROPERTIES ENVIRONMENT "${TARVIK_TEST_ENV}"
    LABELS reliability TIMEOUT 900)

# Two programs answering against one score file at the same moment.
add_executable(tst_twowriters reliability/tst_twowriters.cpp)
target_link_libraries(tst_twowriters PRIVATE Qt6::Core Qt6::Test)
tarvik_test_moc(tst_twowriters ${CMAKE_CURRENT_SOURCE_DIR}/reliability/tst_twowriters.cpp)
target_compile_definitions(tst_twowriters PRIVATE ANSWERING_CHILD="$<TARGET_FILE:answering_child>")
add_dependencies(tst_twowriters answering_child)
add_test(NAME reliability.tst_twowriters COMMAND tst_twowriters)
set_tests_properties(reliability.tst_twowriters PROPERTIES ENVIRONMENT "${TARVIK_TEST_ENV}"
    LABELS reliability TIMEOUT 600)
