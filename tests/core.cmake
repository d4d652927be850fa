kerudo_add_test(tst_appsettings tst_appsettings.cpp)
kerudo_add_test(tst_startup tst_startup.cpp)
