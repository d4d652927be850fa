kerudo_add_test(tst_radicallibrary tst_radicallibrary.cpp)
kerudo_add_test(tst_namelist tst_namelist.cpp)
kerudo_add_test(tst_practicesession tst_practicesession.cpp)
kerudo_add_test(tst_practicewindow tst_practicewindow.cpp)
kerudo_add_test(tst_splitdisplay tst_splitdisplay.cpp)
kerudo_add_test(tst_progresskeeper tst_progresskeeper.cpp)
kerudo_add_test(tst_practicerecord tst_practicerecord.cpp)
kerudo_add_test(tst_companionwindows tst_companionwindows.cpp)
kerudo_add_test(tst_practicecontroller tst_practicecontroller.cpp)
# 今日复习 counts local days; the test pins the clock in UTC.
set_property(TEST tst_practicecontroller APPEND PROPERTY ENVIRONMENT "TZ=UTC")
kerudo_add_test(tst_keyanswer tst_keyanswer.cpp)
# The three languages: switched at run time in every window, and every text
# fitting its room in every skin, at 100 % and at 200 %.
kerudo_add_test(tst_languages tst_languages.cpp)
kerudo_add_test(tst_languagefit tst_languagefit.cpp)
add_test(NAME tst_languagefit_200 COMMAND tst_languagefit ${KERUDO_TEST_LOG})
set_tests_properties(tst_languagefit_200 PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8;XDG_RUNTIME_DIR=${KERUDO_TEST_RUNTIME};KERUDO_TEST_SCALE=2"
  TIMEOUT 300)
# Typing running text: judging through a text, and a text in the controller.
kerudo_add_test(tst_textsession tst_textsession.cpp)
kerudo_add_test(tst_shortestway tst_shortestway.cpp)
kerudo_add_test(tst_textfigures tst_textfigures.cpp)
kerudo_add_test(tst_textsegments tst_textsegments.cpp)
kerudo_add_test(tst_pastedtext tst_pastedtext.cpp)
kerudo_add_test(tst_reviewsegment tst_reviewsegment.cpp)
kerudo_add_test(tst_practicetext tst_practicetext.cpp)
kerudo_add_test(tst_textwindow tst_textwindow.cpp)
kerudo_add_test(tst_courseprogress tst_courseprogress.cpp)
kerudo_add_test(tst_coursechooser tst_coursechooser.cpp)
kerudo_add_test(tst_coursepractice tst_coursepractice.cpp)
set_property(TEST tst_coursepractice APPEND PROPERTY ENVIRONMENT "TZ=UTC")
kerudo_add_test(tst_coursewindow tst_coursewindow.cpp)
