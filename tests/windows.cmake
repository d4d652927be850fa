# The test suite built for Windows runs under Wine (scripts/test-windows.sh).
# What checks Linux alone is listed here with its reason and left out there;
# everything else runs on both.
if(NOT WIN32)
  return()
endif()

# kerudo_linux_only(reason tests...)
function(kerudo_linux_only reason)
  foreach(test IN LISTS ARGN)
    if(TEST ${test})
      set_tests_properties(${test} PROPERTIES DISABLED TRUE LABELS "linux-only")
    endif()
  endforeach()
endfunction()

kerudo_linux_only("the screen reader is reached through AT-SPI on D-Bus"
  e2e_accessibility)
kerudo_linux_only("X11 windows of the xcb platform on Xvfb, driven by xdotool; the Windows build's real window is the installer's end-to-end test's (tests/windows/e2e-installer.sh)"
  tst_realwindow tst_mapwindow_onscreen e2e_practice)
kerudo_linux_only("the companions' places on the xcb platform on Xvfb; under Wine tst_companionwindows checks them itself on a desktop of 1920x1080 (below)"
  tst_companionwindows_onscreen)
kerudo_linux_only("the Debian package's files, desktop entry, AppStream metadata and launcher"
  packaging_desktop_entry packaging_metainfo packaging_install packaging_install_layout
  packaging_install_metadata packaging_launcher)

# Where the companion windows open beside the main window is tested on a
# desktop of 1920x1080, as on Xvfb (xvfb.cmake): the X server the Wine run
# shares is smaller, so the test program gets a virtual desktop of Wine's of
# that size, named in the prefix's registry before it starts. It runs on the
# windows platform, whose screen that is, as every test does under Wine
# (scripts/lib/wine-run.sh).
if(TEST tst_companionwindows)
  string(REPLACE "/" "\\" kerudo_desktop_reg "Z:${CMAKE_CURRENT_SOURCE_DIR}/windows/desktop-1920x1080.reg")
  add_test(NAME wine_desktop_1920x1080
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/wine-run.sh regedit /S "${kerudo_desktop_reg}")
  set_tests_properties(wine_desktop_1920x1080 PROPERTIES FIXTURES_SETUP wine_desktop_1920x1080 TIMEOUT 120)
  set_tests_properties(tst_companionwindows PROPERTIES FIXTURES_REQUIRED wine_desktop_1920x1080)
endif()

# Under Wine a monkey's event takes fifteen times as long as on Linux
# (5.6 ms against 0.36; every one writes the settings file through the Wine
# server and reads it back): the monkey runs 6000 events there, 35 to 40 s.
if(TEST tst_robustmonkey)
  set_property(TEST tst_robustmonkey APPEND PROPERTY ENVIRONMENT "KERUDO_MONKEY_EVENTS=6000")
endif()

# Under Wine a writer takes a fifth of a second to start and be killed, a
# third on a loaded machine: the killed-write test kills a hundred times
# there, as in the sanitized build.
if(TEST tst_robustkilledwrite)
  set_property(TEST tst_robustkilledwrite APPEND PROPERTY ENVIRONMENT "KERUDO_KILLS=100")
endif()

# Every test has at most five minutes under Wine, as on Linux: a few take
# a minute and a half there on a loaded machine.
get_property(kerudo_all_tests DIRECTORY PROPERTY TESTS)
foreach(test IN LISTS kerudo_all_tests)
  get_test_property(${test} TIMEOUT timeout)
  if(NOT timeout OR timeout GREATER 300)
    set_tests_properties(${test} PROPERTIES TIMEOUT 300)
  endif()
endforeach()

# Under Wine a window is now and then never made active while other tests
# load the machine: the tests that wait for a window to be active or exposed
# take turns.
foreach(test IN ITEMS tst_accessibility tst_companionwindows tst_contextmenu tst_coursewindow
        tst_dialogs_frame tst_dialogs_messagebox tst_dialogs_sponsor tst_firstcopynotice tst_languagefit tst_languagefit_200
        tst_languages tst_librarywindow tst_mainwindowform tst_mapwindow tst_notices_show
        tst_practicerecord tst_practicewindow tst_robustmonkey tst_robustpictures tst_robustsettings
        tst_skins tst_sound tst_splitdisplay tst_statisticsparts tst_statisticswindow tst_textwindow)
  if(TEST ${test})
    set_tests_properties(${test} PROPERTIES RESOURCE_LOCK wine_focus)
  endif()
endforeach()
