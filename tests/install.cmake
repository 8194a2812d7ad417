# Installs into a temporary prefix and checks the result: complete program and data folders,
# a valid desktop file and valid AppStream metadata. Both checks look for the speech module, and
# the package's read-aloud dependencies, when this build makes it (TARVIK_WITH_SPEECH=1).
if(TARGET tarvik_speech)
    set(with_speech 1)
else()
    set(with_speech 0)
endif()
add_test(NAME install.validate
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install_check.sh "${CMAKE_BINARY_DIR}" "${CMAKE_SOURCE_DIR}")
set_tests_properties(install.validate PROPERTIES LABELS install TIMEOUT 300 RESOURCE_LOCK build_install
    ENVIRONMENT "TARVIK_WITH_SPEECH=${with_speech}")

# The Debian package, built from this build and played from a read-only root by an ordinary user.
find_program(LINTIAN lintian)
if(XVFB_RUN AND LINTIAN)
    add_test(NAME install.package
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/package_check.sh "${CMAKE_BINARY_DIR}" "${CMAKE_SOURCE_DIR}" "${TARVIK_SCREENS_DIR}")
    # The display number after the e2e tests' block (tests/CMakeLists.txt).
    set_tests_properties(install.package PROPERTIES LABELS install TIMEOUT 600
        RESOURCE_LOCK build_install ENVIRONMENT "SDL_AUDIODRIVER=dummy;TARVIK_XVFB_SERVERNUM=${display};TARVIK_WITH_SPEECH=${with_speech}")
endif()
