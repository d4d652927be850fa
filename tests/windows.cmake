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
kerudo_linux_only("the Debian package's files, desktop entry, AppStream metadata and launcher"
  packaging_desktop_entry packaging_metainfo packaging_install packaging_install_layout
  packaging_install_metadata packaging_launcher)

# A program that hangs under Wine is stopped well before ctest's default.
get_property(kerudo_all_tests DIRECTORY PROPERTY TESTS)
foreach(test IN LISTS kerudo_all_tests)
  get_test_property(${test} TIMEOUT timeout)
  if(NOT timeout OR timeout GREATER 120)
    set_tests_properties(${test} PROPERTIES TIMEOUT 120)
  endif()
endforeach()
