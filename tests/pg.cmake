# The class database on a PostgreSQL server: ./check starts the tests' own (tests/pg/cluster.sh)
# and exports TARVIK_PG_*; without it these tests skip.
set(classroom_sql ${CMAKE_SOURCE_DIR}/packaging/classroom.sql)

# The set-up script: it runs twice, and the two roles have their rights.
add_test(NAME pg.classroom COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/pg/classroom.sh ${classroom_sql})
set_tests_properties(pg.classroom PROPERTIES LABELS pg SKIP_RETURN_CODE 77)

# A computer of a class: the application played on the offscreen platform (pg/classroom_child.cpp).
add_executable(classroom_child pg/classroom_child.cpp)
tarvik_test_settings(classroom_child gui)
tarvik_test_moc(classroom_child ${CMAKE_CURRENT_SOURCE_DIR}/pg/classroom_child.cpp)
if(TARVIK_PCH)
    target_precompile_headers(classroom_child REUSE_FROM tarvik_pch_gui)
endif()

# Computers and programs of one class, at once, on the tests' server.
add_test(NAME pg.classes COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/pg/classes.sh $<TARGET_FILE:classroom_child> ${classroom_sql})
# The server stopped and started in a game; on a server of the test's own.
add_test(NAME pg.restart COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/pg/restart.sh $<TARGET_FILE:classroom_child> ${classroom_sql})
set(pg_env ${TARVIK_TEST_ENV})
list(FILTER pg_env EXCLUDE REGEX "^XDG_DATA_HOME=")
set_tests_properties(pg.classes pg.restart PROPERTIES ENVIRONMENT "${pg_env}" LABELS pg TIMEOUT 600 SKIP_RETURN_CODE 77)
