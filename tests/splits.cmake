# kerudo-splits: its rules through the library it shares with the tool, on
# small tables of characters.
kerudo_add_test(tst_splitrules tst_splitrules.cpp)
target_link_libraries(tst_splitrules PRIVATE kerudo_splits_lib)

# The committed split table, every line against the radical table and Rime's
# Wubi 86 dictionary (read at test time only: rime-data-wubi).
kerudo_add_test(tst_committedsplits tst_committedsplits.cpp)
target_link_libraries(tst_committedsplits PRIVATE kerudo_radicalmaker_lib)
target_compile_definitions(tst_committedsplits PRIVATE
  KERUDO_TEST_SPLIT_TABLE="${PROJECT_SOURCE_DIR}/resources/splits/wubi86-splits.txt"
  KERUDO_TEST_WUBI_TABLE="${PROJECT_SOURCE_DIR}/resources/library/wubi86.txt")
