# Packaging checks: the desktop metadata validates, an installed tree has
# everything where desktops and the launcher expect it, and the launcher
# starts the program in the user's data folder.

if(NOT (UNIX AND NOT APPLE))
  return()
endif()

set(KERUDO_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(KERUDO_TEST_APP_ID io.github.kerudo.Kerudo)
# The bundled radical libraries and how many picture + character sets each
# ships, and at least how many texts.
set(KERUDO_SAMPLE_LIBRARIES "五笔86=6+9+20,仓颉=6+3+20")
set(KERUDO_TEST_PREFIX ${CMAKE_CURRENT_BINARY_DIR}/install-tree)
set(KERUDO_PACKAGING_ENV "LC_ALL=C.UTF-8;LANG=C.UTF-8")

# A tool the checks need but the machine lacks gives a failing test that says
# which Debian package to install (scripts/install-deps.sh installs them all).
function(kerudo_packaging_tool var program package)
  find_program(${var} ${program})
  if(NOT ${var})
    set(${var} sh -c "echo '${program} not found: install the Debian package ${package}' >&2; exit 1"
        PARENT_SCOPE)
  endif()
endfunction()
kerudo_packaging_tool(KERUDO_DESKTOP_FILE_VALIDATE desktop-file-validate desktop-file-utils)
kerudo_packaging_tool(KERUDO_APPSTREAMCLI appstreamcli appstream)

add_test(NAME packaging_desktop_entry
  COMMAND ${KERUDO_DESKTOP_FILE_VALIDATE} ${KERUDO_PACKAGING_DIR}/${KERUDO_TEST_APP_ID}.desktop)
# desktop-file-validate reports warnings and hints but passes them: any output fails.
set_tests_properties(packaging_desktop_entry PROPERTIES FAIL_REGULAR_EXPRESSION ".")

add_test(NAME packaging_metainfo
  COMMAND ${KERUDO_APPSTREAMCLI} validate --no-net --strict --explain
          ${KERUDO_PACKAGING_DIR}/${KERUDO_TEST_APP_ID}.metainfo.xml)

add_test(NAME packaging_install
  COMMAND ${KERUDO_PACKAGING_DIR}/tests/install-tree.sh ${PROJECT_BINARY_DIR} ${KERUDO_TEST_PREFIX})
set_tests_properties(packaging_install PROPERTIES FIXTURES_SETUP kerudo_install_tree)

if(DEFINED KERUDO_HICOLOR_DIR)
  set(KERUDO_ICON_CHECK "")
else()
  set(KERUDO_ICON_CHECK --no-icons)
endif()
add_test(NAME packaging_install_layout
  COMMAND ${KERUDO_PACKAGING_DIR}/tests/check-layout.sh ${KERUDO_TEST_PREFIX}
          ${CMAKE_INSTALL_BINDIR} ${KERUDO_INSTALL_APPDIR} ${CMAKE_INSTALL_DATADIR}
          ${KERUDO_TEST_APP_ID} ${KERUDO_SAMPLE_LIBRARIES} ${KERUDO_ICON_CHECK})

# Checks the installed metainfo against the installed desktop entry and icons.
add_test(NAME packaging_install_metadata
  COMMAND ${KERUDO_APPSTREAMCLI} validate-tree --no-net --strict --explain ${KERUDO_TEST_PREFIX})

add_test(NAME packaging_launcher
  COMMAND ${KERUDO_PACKAGING_DIR}/tests/check-launcher.sh ${KERUDO_TEST_PREFIX}
          ${CMAKE_INSTALL_BINDIR} ${KERUDO_INSTALL_APPDIR})

set_tests_properties(packaging_install_layout packaging_install_metadata packaging_launcher
  PROPERTIES FIXTURES_REQUIRED kerudo_install_tree)
set_tests_properties(packaging_desktop_entry packaging_metainfo packaging_install
  packaging_install_layout packaging_install_metadata packaging_launcher
  PROPERTIES ENVIRONMENT "${KERUDO_PACKAGING_ENV}" TIMEOUT 120)

# The Windows icon resource script is generated on every platform, so where
# the MinGW resource compiler is installed it can prove the script valid here.
find_program(KERUDO_WINDRES x86_64-w64-mingw32-windres)
if(DEFINED KERUDO_WINDOWS_RC AND KERUDO_WINDRES)
  add_test(NAME packaging_windows_icon_resource
    COMMAND ${KERUDO_PACKAGING_DIR}/tests/check-windows-rc.sh ${KERUDO_WINDRES} ${KERUDO_WINDOWS_RC})
  set_tests_properties(packaging_windows_icon_resource PROPERTIES
    ENVIRONMENT "${KERUDO_PACKAGING_ENV}" TIMEOUT 60)
endif()
