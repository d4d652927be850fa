# The radical libraries the user chooses from.
kerudo_add_test(tst_librarycatalogue tst_librarycatalogue.cpp)
kerudo_add_test(tst_librarywindow tst_librarywindow.cpp)
kerudo_add_test(tst_singleinstance tst_singleinstance.cpp)
target_compile_definitions(tst_singleinstance PRIVATE KERUDO_TEST_PROGRAM="$<TARGET_FILE:kerudo>")
add_dependencies(tst_singleinstance kerudo)
kerudo_add_test(tst_itemname tst_itemname.cpp)
