kerudo_add_test(tst_maplayout tst_maplayout.cpp)
kerudo_add_test(tst_mapwindow tst_mapwindow.cpp)
