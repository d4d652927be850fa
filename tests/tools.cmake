# kerudo-radicals: its logic through the library it shares with the tool,
# its command line through the built program.
set(radicalmaker_tests
  tst_radicalmakerfont
  tst_radicalmakertable
  tst_radicalmakerkeys
  tst_radicalmakerrender
  tst_radicalmakerset
  tst_radicalmakercommand)
kerudo_test_path(test_font "${KERUDO_CJK_FONT}")
kerudo_test_path(test_radical_font "${KERUDO_RADICAL_FONT}")
kerudo_test_path(test_cangjie_table "${PROJECT_SOURCE_DIR}/resources/library/cangjie.txt")
kerudo_test_path(test_tool "$<TARGET_FILE:kerudo-radicals>")
foreach(test IN LISTS radicalmaker_tests)
  kerudo_add_test(${test} ${test}.cpp)
  target_link_libraries(${test} PRIVATE kerudo_radicalmaker_lib)
  target_compile_definitions(${test} PRIVATE
    KERUDO_TEST_FONT="${test_font}"
    KERUDO_TEST_RADICAL_FONT="${test_radical_font}"
    KERUDO_TEST_CANGJIE_TABLE="${test_cangjie_table}")
endforeach()
target_compile_definitions(tst_radicalmakercommand PRIVATE KERUDO_TEST_TOOL="${test_tool}")
add_dependencies(tst_radicalmakercommand kerudo-radicals)

# The bundled tables against the input methods' own dictionaries (read at
# test time only: rime-data-wubi and libcangjie2-data), and the libraries
# the build drew from them.
kerudo_add_test(tst_radicaltables tst_radicaltables.cpp)
target_link_libraries(tst_radicaltables PRIVATE kerudo_radicalmaker_lib Qt::Sql)
target_compile_definitions(tst_radicaltables PRIVATE
  KERUDO_TEST_WUBI_TABLE="${PROJECT_SOURCE_DIR}/resources/library/wubi86.txt"
  KERUDO_TEST_CANGJIE_TABLE="${PROJECT_SOURCE_DIR}/resources/library/cangjie.txt"
  KERUDO_TEST_LIBRARY="$<TARGET_FILE_DIR:kerudo>/字根库")
add_dependencies(tst_radicaltables kerudo_radical_library)
