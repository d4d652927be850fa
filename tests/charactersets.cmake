# kerudo-charset: its readers and choices through the library it shares with
# the tool, its command line through the built program.
kerudo_add_test(tst_charsettool tst_charsettool.cpp)
target_link_libraries(tst_charsettool PRIVATE kerudo_charactersets_lib)
target_compile_definitions(tst_charsettool PRIVATE KERUDO_TEST_TOOL="$<TARGET_FILE:kerudo-charset>")
add_dependencies(tst_charsettool kerudo-charset)

# The bundled character sets the build made, checked on their own and
# against a second table of each method (read at test time only:
# ibus-table-wubi and rime-data-cangjie5).
kerudo_add_test(tst_charactertables tst_charactertables.cpp)
target_link_libraries(tst_charactertables PRIVATE kerudo_charactersets_lib Qt::Sql)
target_compile_definitions(tst_charactertables PRIVATE
  KERUDO_TEST_LIBRARY="$<TARGET_FILE_DIR:kerudo>/字根库"
  KERUDO_TEST_WUBI_SPLITS="${PROJECT_SOURCE_DIR}/resources/splits/wubi86-splits.txt")
add_dependencies(tst_charactertables kerudo_character_sets kerudo_split_tables)
