# kerudo-radicals draws tables of "key radical" lines into practice sets. Its
# logic is a small library shared with its tests; the bundled radical
# libraries are drawn with it at build time.

add_library(kerudo_radicalmaker_lib STATIC
  radicalmaker/fontcollection.cpp
  radicalmaker/glyphrenderer.cpp
  radicalmaker/keyselection.cpp
  radicalmaker/radicalfont.cpp
  radicalmaker/radicalmakercommand.cpp
  radicalmaker/radicaltable.cpp
  radicalmaker/setwriter.cpp
  radicalmaker/shapedescription.cpp
)
target_include_directories(kerudo_radicalmaker_lib
  PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kerudo_radicalmaker_lib PUBLIC Qt::Gui PRIVATE kerudo_toolcommandline_lib kerudo_toolnames_lib)

add_executable(kerudo-radicals radicalmaker/main.cpp
  $<IF:$<BOOL:${WIN32}>,radicalmaker/drawingplatform_win.cpp,radicalmaker/drawingplatform_unix.cpp>)
target_compile_definitions(kerudo-radicals PRIVATE KERUDO_VERSION="${PROJECT_VERSION}")
target_link_libraries(kerudo-radicals PRIVATE kerudo_radicalmaker_lib)
install(TARGETS kerudo-radicals RUNTIME DESTINATION ${KERUDO_INSTALL_TOOLDIR})

# Fonts are taken from the Debian font files themselves, so the pictures look
# the same whatever fontconfig would pick on the build machine. The maker's
# tests draw with this one.
find_file(KERUDO_CJK_FONT wqy-microhei.ttc
  PATHS /usr/share/fonts/truetype/wqy
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT KERUDO_CJK_FONT)
  message(FATAL_ERROR "wqy-microhei.ttc not found: install the Debian package fonts-wqy-microhei")
endif()

# The bundled libraries are drawn from one font, so every picture has the
# same look: BabelStone Han has all the radical forms the tables use,
# including those in CJK Extension B, the Radicals Supplement and the
# Strokes block, which common CJK fonts lack.
find_file(KERUDO_RADICAL_FONT BabelStoneHan.ttf
  PATHS /usr/share/fonts/truetype/babelstone
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT KERUDO_RADICAL_FONT)
  message(FATAL_ERROR "BabelStoneHan.ttf not found: install the Debian package fonts-babelstone-han")
endif()

# Beside the executable, where Kerudo looks for it. $<TARGET_FILE_DIR:kerudo>
# would make the drawing wait for the program, which itself waits for it.
get_target_property(kerudo_dir kerudo RUNTIME_OUTPUT_DIRECTORY)
if(NOT kerudo_dir)
  get_target_property(kerudo_dir kerudo BINARY_DIR)
endif()
get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(multi_config)
  string(APPEND kerudo_dir "/$<CONFIG>")
endif()
set(KERUDO_RADICAL_LIBRARY "${kerudo_dir}/字根库")
set(KERUDO_WUBI_TABLE ${PROJECT_SOURCE_DIR}/resources/library/wubi86.txt)
set(KERUDO_CANGJIE_TABLE ${PROJECT_SOURCE_DIR}/resources/library/cangjie.txt)
# Transparent pictures take the colour of whichever skin is in force.
set(draw $<TARGET_FILE:${KERUDO_RUN_radicals}> --font-file ${KERUDO_RADICAL_FONT} --background transparent --replace)
set(wubi ${draw} --output ${KERUDO_RADICAL_LIBRARY}/五笔86)
set(cangjie ${draw} --output ${KERUDO_RADICAL_LIBRARY}/仓颉)
set(stamp ${CMAKE_CURRENT_BINARY_DIR}/radical-library.stamp)
# The zones and groups are ranges of keys, so one table serves every set of
# its library; the library is drawn afresh so that no renamed set lingers.
add_custom_command(OUTPUT ${stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KERUDO_RADICAL_LIBRARY}
  COMMAND ${wubi} --set 全部字根 ${KERUDO_WUBI_TABLE}
  COMMAND ${wubi} --set 横区 --keys gfdsa ${KERUDO_WUBI_TABLE}
  COMMAND ${wubi} --set 竖区 --keys hjklm ${KERUDO_WUBI_TABLE}
  COMMAND ${wubi} --set 撇区 --keys trewq ${KERUDO_WUBI_TABLE}
  COMMAND ${wubi} --set 捺区 --keys yuiop ${KERUDO_WUBI_TABLE}
  COMMAND ${wubi} --set 折区 --keys nbvcx ${KERUDO_WUBI_TABLE}
  COMMAND ${cangjie} --set 全部字根 ${KERUDO_CANGJIE_TABLE}
  COMMAND ${cangjie} --set 哲理类 --keys a-g ${KERUDO_CANGJIE_TABLE}
  COMMAND ${cangjie} --set 笔画类 --keys h-n ${KERUDO_CANGJIE_TABLE}
  COMMAND ${cangjie} --set 人体类 --keys o-r ${KERUDO_CANGJIE_TABLE}
  COMMAND ${cangjie} --set 字形类 --keys s-y ${KERUDO_CANGJIE_TABLE}
  COMMAND ${cangjie} --set 辅助字形 --tag 辅助字形 ${KERUDO_CANGJIE_TABLE}
  COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
  DEPENDS ${KERUDO_RUN_radicals} ${KERUDO_WUBI_TABLE} ${KERUDO_CANGJIE_TABLE} ${KERUDO_RADICAL_FONT}
  COMMENT "Drawing the radical libraries 五笔86 and 仓颉"
  VERBATIM)
add_custom_target(kerudo_radical_library DEPENDS ${stamp})
set_property(TARGET kerudo_radical_library PROPERTY ADDITIONAL_CLEAN_FILES ${KERUDO_RADICAL_LIBRARY})
add_dependencies(kerudo kerudo_radical_library)

install(DIRECTORY ${KERUDO_RADICAL_LIBRARY} DESTINATION ${KERUDO_INSTALL_APPDIR})
