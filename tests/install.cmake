# Installs into a temporary prefix and checks the result: complete program folder, launcher,
# a valid desktop file and valid AppStream metadata.
add_test(NAME install.validate
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install_check.sh "${CMAKE_BINARY_DIR}" "${CMAKE_SOURCE_DIR}")
set_tests_properties(install.validate PROPERTIES LABELS install TIMEOUT 300)

# The Debian package, built from this build and played from a read-only root by an ordinary user.
find_program(LINTIAN lintian)
if(XVFB_RUN AND LINTIAN)
    add_test(NAME install.package
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/package_check.sh "${CMAKE_BINARY_DIR}" "${CMAKE_SOURCE_DIR}" "${TARVIK_SCREENS_DIR}")
    set_tests_properties(install.package PROPERTIES LABELS install TIMEOUT 600 RUN_SERIAL TRUE
        ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endif()
