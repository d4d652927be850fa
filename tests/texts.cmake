# The texts the build made into the bundled libraries (tools/texts.cmake),
# and kerudo-texts' own reading of fortune files and its tables.
kerudo_add_test(tst_bundledtexts tst_bundledtexts.cpp)
# OpenCC is a program of the build machine, which a test built for Windows
# cannot start; the texts it would check are the bytes the native build made
# and its own run of these tests checked.
if(CMAKE_CROSSCOMPILING)
  set(kerudo_test_opencc "")
else()
  set(kerudo_test_opencc "${KERUDO_OPENCC}")
endif()
target_compile_definitions(tst_bundledtexts PRIVATE KERUDO_TEST_LIBRARY="$<TARGET_FILE_DIR:kerudo>/字根库"
  KERUDO_TEST_OPENCC="${kerudo_test_opencc}"
  KERUDO_TEST_OPENCC_T2S="${KERUDO_OPENCC_T2S}")
add_dependencies(tst_bundledtexts kerudo_bundled_texts kerudo_character_sets)

kerudo_add_test(tst_textstool tst_textstool.cpp)
target_link_libraries(tst_textstool PRIVATE kerudo_texts_lib)
target_compile_definitions(tst_textstool PRIVATE
  KERUDO_TEST_TOOL="$<TARGET_FILE:kerudo-texts>"
  KERUDO_TEST_OPENCC="${kerudo_test_opencc}"
  KERUDO_TEST_OPENCC_CONFIG="${KERUDO_OPENCC_S2TW}")
add_dependencies(tst_textstool kerudo-texts)
