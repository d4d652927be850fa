kerudo_add_test(tst_maplayout tst_maplayout.cpp)
kerudo_add_test(tst_mapwindow tst_mapwindow.cpp)

# Whether the map leaves the keyboard with practice until it is activated
# depends on a window system that honours showing without activating: the
# offscreen platform activates every window it shows, so these test
# functions skip there and run here on a private X server.
find_program(KERUDO_XVFB Xvfb)
if(KERUDO_XVFB)
  add_test(NAME tst_mapwindow_onscreen
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/xvfb.sh $<TARGET_FILE:tst_mapwindow>
            keepsTheKeyboardWithThePracticeWindow takesTheKeyboardWhenActivated)
  set_tests_properties(tst_mapwindow_onscreen PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;LC_ALL=C.UTF-8;LANG=C.UTF-8;XDG_RUNTIME_DIR=${KERUDO_TEST_RUNTIME}"
    LABELS xvfb TIMEOUT 300)
endif()
