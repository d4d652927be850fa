# Screen readers, the keyboard alone, and high-DPI screens.
kerudo_add_test(tst_accessibility tst_accessibility.cpp modaldriver.h)
kerudo_add_test(tst_radicalpicture tst_radicalpicture.cpp)
