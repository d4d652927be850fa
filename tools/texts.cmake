# kerudo-texts makes the texts every bundled library brings out of the
# poems and passages of Debian's fortunes-zh, as resources/library/texts.txt
# names them: simplified for 五笔86, converted to traditional for 仓颉 by
# Debian's OpenCC. Both are read at build time only. texts-source.txt mends
# the fortune files, texts-traditional.txt OpenCC's conversion. The fortune
# files write a traditional form here and there (墻, 麽, 踰), so the texts
# of 五笔86 go through OpenCC's t2s too, which reads each in its context.

add_library(kerudo_texts_lib STATIC
  texts/fortunefile.cpp
  texts/textassembly.cpp
  texts/textfixes.cpp
  texts/textscommand.cpp
  texts/texttable.cpp
)
target_include_directories(kerudo_texts_lib PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kerudo_texts_lib PUBLIC Qt::Core PRIVATE kerudo_toolcommandline_lib kerudo_toolnames_lib)

add_executable(kerudo-texts texts/main.cpp)
target_compile_definitions(kerudo-texts PRIVATE KERUDO_VERSION="${PROJECT_VERSION}")
target_link_libraries(kerudo-texts PRIVATE kerudo_texts_lib)

find_path(KERUDO_FORTUNES_ZH tang300 PATHS /usr/share/games/fortunes NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT KERUDO_FORTUNES_ZH)
  message(FATAL_ERROR "/usr/share/games/fortunes/tang300 not found: install the Debian package fortunes-zh")
endif()
find_program(KERUDO_OPENCC opencc)
# Taiwan's forms (s2tw), not OpenCC's own (s2t): the Cangjie tables are
# Big5's characters, which write 為, 裡 and 眾, not 爲, 裏 and 衆.
find_file(KERUDO_OPENCC_S2TW s2tw.json PATHS /usr/share/opencc NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_file(KERUDO_OPENCC_T2S t2s.json PATHS /usr/share/opencc NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT KERUDO_OPENCC OR NOT KERUDO_OPENCC_S2TW OR NOT KERUDO_OPENCC_T2S)
  message(FATAL_ERROR "opencc or its s2tw.json and t2s.json not found: install the Debian package opencc")
endif()

set(KERUDO_TEXT_TABLE ${PROJECT_SOURCE_DIR}/resources/library/texts.txt)
set(KERUDO_TEXT_SOURCE_FIXES ${PROJECT_SOURCE_DIR}/resources/library/texts-source.txt)
set(KERUDO_TEXT_FIXES ${PROJECT_SOURCE_DIR}/resources/library/texts-traditional.txt)
set(text_sources ${KERUDO_FORTUNES_ZH}/tang300 ${KERUDO_FORTUNES_ZH}/song100 ${KERUDO_FORTUNES_ZH}/chinese)
set(texts $<TARGET_FILE:${KERUDO_RUN_texts}> --fortunes ${KERUDO_FORTUNES_ZH} --fix-source ${KERUDO_TEXT_SOURCE_FIXES})
set(texts_stamp ${CMAKE_CURRENT_BINARY_DIR}/texts.stamp)
# The radical libraries are drawn afresh into an emptied folder, so the
# texts are made again whenever they are.
add_custom_command(OUTPUT ${texts_stamp}
  COMMAND ${texts} --output ${KERUDO_RADICAL_LIBRARY}/五笔86 --opencc ${KERUDO_OPENCC} --convert ${KERUDO_OPENCC_T2S}
    ${KERUDO_TEXT_TABLE}
  COMMAND ${texts} --output ${KERUDO_RADICAL_LIBRARY}/仓颉 --opencc ${KERUDO_OPENCC} --convert ${KERUDO_OPENCC_S2TW}
    --fix ${KERUDO_TEXT_FIXES} ${KERUDO_TEXT_TABLE}
  COMMAND ${CMAKE_COMMAND} -E touch ${texts_stamp}
  DEPENDS ${KERUDO_RUN_texts} ${KERUDO_TEXT_TABLE} ${KERUDO_TEXT_SOURCE_FIXES} ${KERUDO_TEXT_FIXES} ${text_sources} ${CMAKE_CURRENT_BINARY_DIR}/radical-library.stamp
  COMMENT "Making the texts of 五笔86 and 仓颉"
  VERBATIM)
add_custom_target(kerudo_bundled_texts DEPENDS ${texts_stamp})
add_dependencies(kerudo_bundled_texts kerudo_radical_library)
add_dependencies(kerudo kerudo_bundled_texts)
# install(DIRECTORY) of the radical library in radicalmaker.cmake takes the
# texts along, in the package as in cmake --install.
