# The program read through AT-SPI, the desktop's accessibility bus, as a
# screen reader reads it: a private X server, D-Bus session and AT-SPI bus,
# keys typed with xdotool. Run it alone with
#   ctest -L atspi --output-on-failure
# A missing tool fails the test with the Debian package to install
# (scripts/install-deps.sh installs them all).

if(NOT (UNIX AND NOT APPLE))
  return()
endif()

# The program's output, the bus logs and the client's report of the last run
# stay here; a failed run also keeps its working folder and prints where.
add_test(NAME e2e_accessibility
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/xvfb.sh --screen 1280x800x24
          ${CMAKE_CURRENT_SOURCE_DIR}/e2e/accessibility.sh
          $<TARGET_FILE:kerudo> ${CMAKE_CURRENT_BINARY_DIR}/e2e-accessibility)
set_tests_properties(e2e_accessibility PROPERTIES
  ENVIRONMENT "LC_ALL=C.UTF-8;LANG=C.UTF-8"
  LABELS "xvfb;atspi"
  TIMEOUT 300)
