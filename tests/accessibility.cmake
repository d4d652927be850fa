# Screen readers, the keyboard alone, and high-DPI screens.
kerudo_add_test(tst_accessibility tst_accessibility.cpp modaldriver.h screenreader.h screenreader.cpp
  $<IF:$<BOOL:${WIN32}>,screenreader_win.cpp,screenreader_unix.cpp>)
kerudo_add_test(tst_radicalpicture tst_radicalpicture.cpp)
