kerudo_add_test(tst_statisticsparts tst_statisticsparts.cpp)
kerudo_add_test(tst_statisticswindow tst_statisticswindow.cpp modaldriver.h)
kerudo_add_test(tst_textprogress tst_textprogress.cpp)
# Local days differ from UTC days by eight hours here, pinned as for
# tst_recordstatistics (tests/record.cmake).
set_property(TEST tst_textprogress APPEND PROPERTY ENVIRONMENT "TZ=CST-8")
