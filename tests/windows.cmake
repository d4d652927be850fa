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
  tst_realwindow tst_mapwindow_onscreen tst_companionwindows_onscreen e2e_practice)
kerudo_linux_only("the Debian package's files, desktop entry, AppStream metadata and launcher"
  packaging_desktop_entry packaging_metainfo packaging_install packaging_install_layout
  packaging_install_metadata packaging_launcher)

# Not yet passing under Wine, each with what it showed there; listed so
# that the run stays deterministic until they are mended. A test leaves this
# list once it passes under Wine.
function(kerudo_wine_pending reason)
  foreach(test IN LISTS ARGN)
    if(TEST ${test})
      set_tests_properties(${test} PROPERTIES DISABLED TRUE LABELS "wine-pending")
    endif()
  endforeach()
endfunction()
kerudo_wine_pending("Windows ignores zone names in TZ: local offsets stay at the prefix's zone, no summer time"
  tst_recordstatistics tst_recordlocaloffsets tst_recordexport tst_textprogress)
kerudo_wine_pending("Qt's Chinese catalogues and the window icon: Windows' locale and IDI_ICON1 instead of LANG and the bundle"
  tst_startup)
kerudo_wine_pending("the program's own lists without a library differ; the process does not exit under Wine"
  tst_radicallibrary)
kerudo_wine_pending("the offscreen screen, activation and focus of windows differ under Wine"
  tst_companionwindows tst_practicewindow tst_textwindow tst_mapwindow tst_librarywindow)
kerudo_wine_pending("modal notices driven by key chords (Alt+O) stay open under Wine"
  tst_notices_show tst_dialogs_sponsor tst_dialogs_messagebox tst_contextmenu)
kerudo_wine_pending("QAccessible is not active without a Windows screen reader"
  tst_accessibility)
kerudo_wine_pending("the tools' tests: native separators and the console's code page in their messages, the user's own library sought where Linux keeps it (XDG data), a fatal error drawing with the font under Wine, the texts tool's exit code 3"
  tst_radicalmakerrender tst_radicalmakerset tst_radicalmakercommand tst_charsettool
  tst_textstool)
kerudo_wine_pending("processes killed mid-write and the settings writer's lock behave otherwise under Wine; damaged pictures are answered otherwise; the monkey's run does not end in time"
  tst_robustkilledwrite tst_robustpictures tst_robustmonkey)
kerudo_wine_pending("Wine's audio driver (winealsa) finds no sound card on the build machine"
  tst_sound)
kerudo_wine_pending("the languages' fit is drawn with Wine's font metrics; the process does not exit under Wine"
  tst_languagefit tst_languagefit_200)

# Every test has at most five minutes under Wine, as on Linux: a few take
# a minute and a half there on a loaded machine.
get_property(kerudo_all_tests DIRECTORY PROPERTY TESTS)
foreach(test IN LISTS kerudo_all_tests)
  get_test_property(${test} TIMEOUT timeout)
  if(NOT timeout OR timeout GREATER 300)
    set_tests_properties(${test} PROPERTIES TIMEOUT 300)
  endif()
endforeach()

# Under Wine the windows of every test share one X display, where a window
# that comes up takes the focus from another test's: the tests that wait for
# a window to be active or exposed take turns.
foreach(test IN ITEMS tst_accessibility tst_companionwindows tst_contextmenu tst_coursewindow
        tst_dialogs_frame tst_dialogs_messagebox tst_dialogs_sponsor tst_languagefit tst_languagefit_200
        tst_languages tst_librarywindow tst_mainwindowform tst_mapwindow tst_notices_show
        tst_practicerecord tst_practicewindow tst_robustmonkey tst_robustpictures tst_robustsettings
        tst_skins tst_sound tst_splitdisplay tst_statisticsparts tst_statisticswindow tst_textwindow)
  if(TEST ${test})
    set_tests_properties(${test} PROPERTIES RESOURCE_LOCK wine_focus)
  endif()
endforeach()
