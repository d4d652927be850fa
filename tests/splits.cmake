# kerudo-splits: its rules through the library it shares with the tool, on
# small tables of characters.
kerudo_add_test(tst_splitrules tst_splitrules.cpp)
target_link_libraries(tst_splitrules PRIVATE kerudo_splits_lib)

# The committed split table, every line against the radical table, Rime's
# Wubi 86 dictionary and its stroke orders (read at test time only:
# rime-data-wubi, rime-data-stroke).
kerudo_add_test(tst_committedsplits tst_committedsplits.cpp)
target_link_libraries(tst_committedsplits PRIVATE kerudo_radicalmaker_lib)
target_compile_definitions(tst_committedsplits PRIVATE
  KERUDO_TEST_SPLIT_TABLE="${PROJECT_SOURCE_DIR}/resources/splits/wubi86-splits.txt"
  KERUDO_TEST_SPLIT_SUPPLEMENT="${PROJECT_SOURCE_DIR}/tools/splits/wubi86-supplement.txt"
  KERUDO_TEST_WUBI_TABLE="${PROJECT_SOURCE_DIR}/resources/library/wubi86.txt")

# The 五笔86 library against the verse of each key.
kerudo_add_test(tst_wubiverses tst_wubiverses.cpp)
target_link_libraries(tst_wubiverses PRIVATE kerudo_radicalmaker_lib)
target_compile_definitions(tst_wubiverses PRIVATE
  KERUDO_TEST_WUBI_VERSES="${PROJECT_SOURCE_DIR}/resources/library/wubi86-verses.txt"
  KERUDO_TEST_WUBI_TABLE="${PROJECT_SOURCE_DIR}/resources/library/wubi86.txt")
