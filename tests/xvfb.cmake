# Tests on a real X server. Each starts a private Xvfb of its own through
# scripts/lib/xvfb.sh, which lets the server choose a free display, so these
# tests need no desktop and may run beside each other. Run them alone with
#   ctest -L xvfb --output-on-failure

find_program(KERUDO_XVFB Xvfb)
if(NOT KERUDO_XVFB)
  message(STATUS "Xvfb not found (Debian package xvfb): the tests on a real X server are left out")
  return()
endif()

set(KERUDO_WITH_XVFB ${PROJECT_SOURCE_DIR}/scripts/lib/xvfb.sh --screen 1280x800x24)
set(KERUDO_XVFB_ENVIRONMENT QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANG=C.UTF-8 XDG_RUNTIME_DIR=${KERUDO_TEST_RUNTIME})

kerudo_add_test(tst_realwindow tst_realwindow.cpp
  RUNNER ${KERUDO_WITH_XVFB} ENVIRONMENT ${KERUDO_XVFB_ENVIRONMENT} LABELS xvfb)

# Where the companion windows open beside the main window, on a screen the
# size of a usual desktop's: on the offscreen platform's 800x600 these test
# functions skip.
add_test(NAME tst_companionwindows_onscreen
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/xvfb.sh --screen 1920x1080x24 $<TARGET_FILE:tst_companionwindows>
          opensBesideTheMainWindow mapWithoutRoomBesideLeavesThePracticeFree opensWhereTheUserLeftIt
          placeOffEveryScreenFallsBackToTheRule draggingRemembersThePlace)
set_tests_properties(tst_companionwindows_onscreen PROPERTIES
  ENVIRONMENT "${KERUDO_XVFB_ENVIRONMENT}" LABELS xvfb TIMEOUT 300)

# The whole program driven as a person drives it: real keys and mouse through
# xdotool, screenshots and pixel checks through ImageMagick.
find_program(KERUDO_XDOTOOL xdotool)
find_program(KERUDO_IMAGEMAGICK_IMPORT import)
find_program(KERUDO_IMAGEMAGICK_COMPARE compare)
find_program(KERUDO_PERL perl)
if(KERUDO_XDOTOOL AND KERUDO_IMAGEMAGICK_IMPORT AND KERUDO_IMAGEMAGICK_COMPARE AND KERUDO_PERL)
  # Screenshots of the last run stay here; a failed run also keeps its
  # working folder and prints where.
  add_test(NAME e2e_practice
    COMMAND ${KERUDO_WITH_XVFB} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/practice.sh
            $<TARGET_FILE:kerudo> ${CMAKE_CURRENT_BINARY_DIR}/e2e-practice)
  set_tests_properties(e2e_practice PROPERTIES
    ENVIRONMENT "LC_ALL=C.UTF-8;LANG=C.UTF-8"
    LABELS xvfb
    TIMEOUT 600)
else()
  message(STATUS "xdotool, ImageMagick or perl missing: the end-to-end practice test is left out")
endif()
