# Installs into a temporary prefix and checks the result: complete program folder, launcher,
# a valid desktop file and valid AppStream metadata.
add_test(NAME install.validate
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install_check.sh "${CMAKE_BINARY_DIR}" "${CMAKE_SOURCE_DIR}")
set_tests_properties(install.validate PROPERTIES LABELS install TIMEOUT 300 RESOURCE_LOCK build_install)
