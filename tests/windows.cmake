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
kerudo_linux_only("kerudo-texts converts with OpenCC, a Debian program run at build time; the Windows build has no OpenCC of its own, and Debian's, started from under Wine, does not answer"
  tst_textstool)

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
kerudo_wine_pending("Windows' C runtime takes no zone names from TZ (Europe/Berlin reads as UTC); China's time is pinned the POSIX way instead, but Europe's summer time needs the rules of a POSIX TZ (CET-1CEST,M3.5.0,M10.5.0/3), which that runtime is not known to follow: not yet tried"
  tst_recordlocaloffsets)
kerudo_wine_pending("the companion windows open elsewhere beside the main window than on Linux (opensBesideTheMainWindow, opensWhereTheUserLeftIt)"
  tst_companionwindows)
kerudo_wine_pending("QAccessible is not active without a Windows screen reader"
  tst_accessibility)
kerudo_wine_pending("the maker's tests: Qt's Windows font database cannot load a font collection (.ttc) from its data, as QRawFont does (\"Can't change family name of font\"), and a font file named by a Linux path is not found from a working folder on another drive"
  tst_radicalmakerrender tst_radicalmakerset tst_radicalmakercommand)
kerudo_wine_pending("processes killed mid-write and the settings writer's lock behave otherwise under Wine; damaged pictures are answered otherwise; the monkey's run does not end in time"
  tst_robustkilledwrite tst_robustpictures tst_robustmonkey)
kerudo_wine_pending("the first window of aBadFileLeavesAUsableWindow is now and then never made active under Wine (qWaitForWindowActive: two runs of four), with the window tests taking turns"
  tst_robustsettings)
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

# Under Wine a window is now and then never made active while other tests
# load the machine: the tests that wait for a window to be active or exposed
# take turns.
foreach(test IN ITEMS tst_accessibility tst_companionwindows tst_contextmenu tst_coursewindow
        tst_dialogs_frame tst_dialogs_messagebox tst_dialogs_sponsor tst_languagefit tst_languagefit_200
        tst_languages tst_librarywindow tst_mainwindowform tst_mapwindow tst_notices_show
        tst_practicerecord tst_practicewindow tst_robustmonkey tst_robustpictures tst_robustsettings
        tst_skins tst_sound tst_splitdisplay tst_statisticsparts tst_statisticswindow tst_textwindow)
  if(TEST ${test})
    set_tests_properties(${test} PROPERTIES RESOURCE_LOCK wine_focus)
  endif()
endforeach()
