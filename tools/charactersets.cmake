# kerudo-charset turns an input method's own table into character sets.
# Its logic is a small library shared with its tests; the bundled character
# sets are made with it at build time into the bundled radical libraries.

add_library(kerudo_charactersets_lib STATIC
  charactersets/charsetcommand.cpp
  charactersets/codetable.cpp
  charactersets/frequencylist.cpp
  charactersets/gb2312.cpp
  $<IF:$<BOOL:${WIN32}>,charactersets/gb2312character_win.cpp,charactersets/gb2312character_unix.cpp>
  charactersets/selection.cpp
  charactersets/setfile.cpp
  charactersets/splitfile.cpp
  charactersets/tablereader.cpp
)
target_include_directories(kerudo_charactersets_lib
  PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kerudo_charactersets_lib PUBLIC Qt::Core PRIVATE kerudo_toolcommandline_lib kerudo_toolnames_lib)

add_executable(kerudo-charset charactersets/main.cpp)
target_compile_definitions(kerudo-charset PRIVATE KERUDO_VERSION="${PROJECT_VERSION}")
target_link_libraries(kerudo-charset PRIVATE kerudo_charactersets_lib)
install(TARGETS kerudo-charset RUNTIME DESTINATION ${KERUDO_INSTALL_TOOLDIR})

# The tables come from Debian's input-method packages; they are read at
# build time only and never needed by the program.
function(kerudo_find_table var file folder package)
  find_file(${var} ${file} PATHS ${folder} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ${var})
    message(FATAL_ERROR "${file} not found: install the Debian package ${package}")
  endif()
endfunction()
kerudo_find_table(KERUDO_WUBI_DICTIONARY wubi86.dict.yaml /usr/share/rime-data rime-data-wubi)
kerudo_find_table(KERUDO_CANGJIE_DATABASE cangjie.db /usr/share/libcangjie libcangjie2-data)
kerudo_find_table(KERUDO_ESSAY essay.txt /usr/share/rime-data rime-essay)
find_program(KERUDO_SQLITE3 sqlite3)
if(NOT KERUDO_SQLITE3)
  message(FATAL_ERROR "sqlite3 not found: install the Debian package sqlite3")
endif()

set(charset $<TARGET_FILE:${KERUDO_RUN_charset}>)

# ---- 五笔86: codes and weights from Rime's Wubi 86 dictionary ----
set(wubi_folder ${KERUDO_RADICAL_LIBRARY}/五笔86)
# No Wubi code starts with z, the learning key; Rime's table gives its
# symbols such codes. Wubi 86 types the simplified characters of GB 2312:
# the table's frequencies also rank traditional and Japanese forms (時 見
# 為 県), which a learner of Wubi 86 never types, so every set keeps only
# characters of GB 2312, ranked as the table ranks them among those.
set(wubi ${charset} --format rime --output ${wubi_folder} --drop-codes z --gb2312
  --source "wubi86.dict.yaml (Debian package rime-data-wubi)"
  --licence "LGPL-3.0, by GONG Chen and Yu Yuwei after the public-domain table of 王永民")
# Each typed by four presses of its key, in the order of the keyboard zones.
set(wubi_key_names 王 土 大 木 工 目 日 口 田 山 禾 白 月 人 金 言 立 水 火 之 已 子 女 又 纟)
# 成字字根 are the radicals that are characters of their own. Key names
# and the five single strokes (一丨丿丶乙) have rules of their own, and the
# side forms are parts of characters, not characters a learner types alone.
set(wubi_not_character_radicals ${wubi_key_names} 一 丨 丿 丶 乙
  龶 丆 𠂇 镸 覀 艹 卄 廾 匚 刂 囗 罒 冂 彳 攵 夂 扌 龵 彡 亻 癶 勹 犭 乂 讠 亠 冫 丷 疒 氵 氺 灬 冖 宀 廴
  辶 礻 衤 乚 忄 阝 卩 彐 糹 钅 虍 爫 凵
  # Forms from the Radicals Supplement and the extensions, named by a
  # character only for their shape.
  𠕁 𠂉 𠂆 𧰨 𧘇 𠆢 𠂊 𠂎 ⺌ 𠃊 𠃌 𠤎)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KERUDO_WUBI_TABLE})
file(STRINGS ${KERUDO_WUBI_TABLE} wubi_radical_lines ENCODING UTF-8)
list(FILTER wubi_radical_lines INCLUDE REGEX "^[a-y] +[^ ]")
# A line with a shape after "=" names a drawing, not the character.
list(FILTER wubi_radical_lines EXCLUDE REGEX " = ")
set(wubi_radicals "")
foreach(line IN LISTS wubi_radical_lines)
  string(REGEX REPLACE "^[a-y] +([^ ]+).*$" "\\1" radical "${line}")
  list(APPEND wubi_radicals ${radical})
endforeach()
list(JOIN wubi_key_names " " wubi_key_name_list)
list(JOIN wubi_radicals " " wubi_radical_list)
list(JOIN wubi_not_character_radicals " " wubi_not_character_list)

set(wubi_sets 一级简码 二级简码 键名字 成字字根 常用字500 常用字1500 常用字3500 常用词)
set(wubi_files "")
foreach(set IN LISTS wubi_sets)
  list(APPEND wubi_files ${wubi_folder}/${set}.txt)
endforeach()

# ---- 仓颉: Cangjie 5 codes of the traditional (Big5) characters from
# libcangjie, ranked by Rime's essay.txt: libcangjie's own "frequency" is the
# Big5 order, which sorts by strokes, not by use. ----
set(cangjie_table ${CMAKE_CURRENT_BINARY_DIR}/cangjie5-big5.txt)
add_custom_command(OUTPUT ${cangjie_table}
  COMMAND ${KERUDO_SQLITE3} -batch -separator "\t" -cmd ".output ${cangjie_table}" ${KERUDO_CANGJIE_DATABASE}
    "SELECT chchar, code FROM codes JOIN chars USING(char_index) WHERE version = 5 AND big5 = 1 ORDER BY char_index, code LIKE 'x%', codes.rowid"
  DEPENDS ${KERUDO_CANGJIE_DATABASE}
  COMMENT "Taking the Cangjie 5 codes out of libcangjie's database"
  VERBATIM)
# The character sets and the split tables both read it: made by a target of
# its own that both wait for, it is never written by two builds at once.
add_custom_target(kerudo_cangjie_table DEPENDS ${cangjie_table})
set(cangjie_folder ${KERUDO_RADICAL_LIBRARY}/仓颉)
# A code starting with x is the 難 key's alternative, so the table's order
# (the ordinary code first) is kept.
set(cangjie ${charset} --format plain --output ${cangjie_folder} --chars --code-order table
  --frequencies ${KERUDO_ESSAY}
  --source "cangjie.db of libcangjie (Debian package libcangjie2-data), Cangjie 5 codes"
  --licence "public domain (libcangjie's table), chosen by the frequencies of essay.txt (rime-essay, LGPL-3.0)")
set(cangjie_files ${cangjie_folder}/常用字500.txt ${cangjie_folder}/常用字1500.txt ${cangjie_folder}/常用字3500.txt)

# The radical libraries are drawn afresh into an emptied folder, so the sets
# are made again whenever they are.
set(radical_stamp ${CMAKE_CURRENT_BINARY_DIR}/radical-library.stamp)
add_custom_command(OUTPUT ${wubi_files} ${cangjie_files}
  COMMAND ${wubi} --set 一级简码 --chars --short-codes 1 ${KERUDO_WUBI_DICTIONARY}
  COMMAND ${wubi} --set 二级简码 --chars --short-codes 2 ${KERUDO_WUBI_DICTIONARY}
  COMMAND ${wubi} --set 键名字 --only ${wubi_key_name_list} ${KERUDO_WUBI_DICTIONARY}
  COMMAND ${wubi} --set 成字字根 --chars --only ${wubi_radical_list} --except ${wubi_not_character_list}
    ${KERUDO_WUBI_DICTIONARY}
  COMMAND ${wubi} --set 常用字500 --chars --top 500 ${KERUDO_WUBI_DICTIONARY}
  COMMAND ${wubi} --set 常用字1500 --chars --top 1500 ${KERUDO_WUBI_DICTIONARY}
  COMMAND ${wubi} --set 常用字3500 --chars --top 3500 ${KERUDO_WUBI_DICTIONARY}
  # A session's worth of the words typed most: the two-character words past
  # the first few hundred are rarer than the characters a learner knows.
  COMMAND ${wubi} --set 常用词 --words 2 --top 500 ${KERUDO_WUBI_DICTIONARY}
  COMMAND ${cangjie} --set 常用字500 --top 500 ${cangjie_table}
  COMMAND ${cangjie} --set 常用字1500 --top 1500 ${cangjie_table}
  COMMAND ${cangjie} --set 常用字3500 --top 3500 ${cangjie_table}
  DEPENDS ${KERUDO_RUN_charset} ${KERUDO_WUBI_DICTIONARY} ${KERUDO_WUBI_TABLE} ${cangjie_table} ${KERUDO_ESSAY}
    ${radical_stamp}
  COMMENT "Making the character sets of 五笔86 and 仓颉"
  VERBATIM)
add_custom_target(kerudo_character_sets DEPENDS ${wubi_files} ${cangjie_files})
add_dependencies(kerudo_character_sets kerudo_radical_library kerudo_cangjie_table)
add_dependencies(kerudo kerudo_character_sets)
# install(DIRECTORY) of the radical library in radicalmaker.cmake takes the
# sets along, in the package as in cmake --install.

# ---- The split tables, 拆分.splits in each library folder. 五笔86's is
# committed (resources/splits), derived from decomposition data and checked
# against the input method's table; 仓颉's spells each character's code with
# the key radicals, for all of libcangjie's Big5 characters, so that a
# learner's own sets are covered too. ----
set(KERUDO_WUBI_SPLITS ${PROJECT_SOURCE_DIR}/resources/splits/wubi86-splits.txt)
set(wubi_splits ${wubi_folder}/拆分.splits)
set(cangjie_splits ${cangjie_folder}/拆分.splits)
add_custom_command(OUTPUT ${wubi_splits} ${cangjie_splits}
  COMMAND ${CMAKE_COMMAND} -E copy ${KERUDO_WUBI_SPLITS} ${wubi_splits}
  COMMAND ${charset} --format plain --output ${cangjie_folder} --chars --code-order table
    --splits ${KERUDO_CANGJIE_TABLE}
    --source "cangjie.db of libcangjie (Debian package libcangjie2-data), Cangjie 5 codes"
    --licence "public domain (libcangjie's table)"
    ${cangjie_table}
  DEPENDS ${KERUDO_RUN_charset} ${KERUDO_WUBI_SPLITS} ${KERUDO_CANGJIE_TABLE} ${cangjie_table} ${radical_stamp}
  COMMENT "Making the split tables of 五笔86 and 仓颉"
  VERBATIM)
add_custom_target(kerudo_split_tables DEPENDS ${wubi_splits} ${cangjie_splits})
add_dependencies(kerudo_split_tables kerudo_radical_library kerudo_cangjie_table)
add_dependencies(kerudo kerudo_split_tables)

# ---- The course of each library (课程.course), the verses of its keys
# (口诀.verses) and 五笔86's set 识别码, which the course teaches: the common
# characters whose code ends in their identification key, by the split
# table the build reads (it is remade by a maintainer's script, never copied
# here by hand). ----
set(KERUDO_COURSE_FILES
  ${PROJECT_SOURCE_DIR}/resources/library/wubi86-course.txt
  ${PROJECT_SOURCE_DIR}/resources/library/wubi86-verses.txt
  ${PROJECT_SOURCE_DIR}/resources/library/cangjie-course.txt
  ${PROJECT_SOURCE_DIR}/resources/library/cangjie-verses.txt)
set(course_outputs ${wubi_folder}/课程.course ${wubi_folder}/口诀.verses ${wubi_folder}/识别码.txt
  ${cangjie_folder}/课程.course ${cangjie_folder}/口诀.verses)
add_custom_command(OUTPUT ${course_outputs}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/library/wubi86-course.txt ${wubi_folder}/课程.course
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/library/wubi86-verses.txt ${wubi_folder}/口诀.verses
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/library/cangjie-course.txt ${cangjie_folder}/课程.course
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/library/cangjie-verses.txt ${cangjie_folder}/口诀.verses
  COMMAND ${CMAKE_COMMAND} -DSPLITS=${KERUDO_WUBI_SPLITS} -DCOMMON=${wubi_folder}/常用字500.txt
    -DOUTPUT=${wubi_folder}/识别码.txt -P ${CMAKE_CURRENT_SOURCE_DIR}/identificationset.cmake
  DEPENDS ${KERUDO_COURSE_FILES} ${KERUDO_WUBI_SPLITS} ${wubi_files} ${radical_stamp}
    ${CMAKE_CURRENT_SOURCE_DIR}/identificationset.cmake
  COMMENT "Putting the courses, the verses and the set 识别码 into 五笔86 and 仓颉"
  VERBATIM)
add_custom_target(kerudo_courses DEPENDS ${course_outputs})
add_dependencies(kerudo_courses kerudo_character_sets kerudo_radical_library)
add_dependencies(kerudo kerudo_courses)
