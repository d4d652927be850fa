# The radical libraries the user chooses from.
kerudo_add_test(tst_librarycatalogue tst_librarycatalogue.cpp)
kerudo_add_test(tst_librarywindow tst_librarywindow.cpp)
kerudo_add_test(tst_singleinstance tst_singleinstance.cpp)
target_compile_definitions(tst_singleinstance PRIVATE KERUDO_TEST_PROGRAM="$<TARGET_FILE:kerudo>")
add_dependencies(tst_singleinstance kerudo)
# The folder the program keeps its data in, where it chooses one.
kerudo_add_test(tst_workingfolder tst_workingfolder.cpp)
# The names a library's files may be made under, by the program and the tools.
kerudo_add_test(tst_portablename tst_portablename.cpp)
target_link_libraries(tst_portablename PRIVATE kerudo_toolnames_lib)
kerudo_add_test(tst_itemname tst_itemname.cpp)
kerudo_add_test(tst_entrypicture tst_entrypicture.cpp)
kerudo_add_test(tst_glyphcoverage tst_glyphcoverage.cpp)
kerudo_add_test(tst_characterset tst_characterset.cpp)
kerudo_add_test(tst_splittable tst_splittable.cpp)
kerudo_add_test(tst_entrysplit tst_entrysplit.cpp)
kerudo_add_test(tst_textfile tst_textfile.cpp)
kerudo_add_test(tst_coursefile tst_coursefile.cpp)
