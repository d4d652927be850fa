# kerudo-radicals draws tables of "key radical" lines into practice sets. Its
# logic is a small library shared with its tests; the shipped sample library
# is drawn with it at build time.

add_library(kerudo_radicalmaker_lib STATIC
  radicalmaker/filenamerules.cpp
  radicalmaker/glyphrenderer.cpp
  radicalmaker/keyselection.cpp
  radicalmaker/radicalfont.cpp
  radicalmaker/radicalmakercommand.cpp
  radicalmaker/radicaltable.cpp
  radicalmaker/setwriter.cpp
)
target_include_directories(kerudo_radicalmaker_lib
  PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}
  # Only for the library's set names, which the header defines inline.
  PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(kerudo_radicalmaker_lib PUBLIC Qt::Gui)

add_executable(kerudo-radicals radicalmaker/main.cpp)
target_compile_definitions(kerudo-radicals PRIVATE KERUDO_VERSION="${PROJECT_VERSION}")
target_link_libraries(kerudo-radicals PRIVATE kerudo_radicalmaker_lib)
install(TARGETS kerudo-radicals RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The sample library is drawn from the Debian font file itself, so it looks
# the same whatever fontconfig would pick on the build machine.
find_file(KERUDO_CJK_FONT wqy-microhei.ttc
  PATHS /usr/share/fonts/truetype/wqy
  NO_DEFAULT_PATH)
if(NOT KERUDO_CJK_FONT)
  message(FATAL_ERROR "wqy-microhei.ttc not found: install the Debian package fonts-wqy-microhei")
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
set(KERUDO_RADICAL_LIBRARY "${kerudo_dir}/字根")
set(KERUDO_CANGJIE_TABLE ${PROJECT_SOURCE_DIR}/resources/library/cangjie.txt)
# Transparent pictures take the colour of whichever skin is in force.
set(draw_set $<TARGET_FILE:kerudo-radicals> --font-file ${KERUDO_CJK_FONT} --output ${KERUDO_RADICAL_LIBRARY}
             --background transparent --replace)
set(stamp ${CMAKE_CURRENT_BINARY_DIR}/radical-library.stamp)
# The Cangjie groups are ranges of keys, so one table serves every set.
add_custom_command(OUTPUT ${stamp}
  COMMAND ${draw_set} --set 全部字根 ${KERUDO_CANGJIE_TABLE}
  COMMAND ${draw_set} --set 哲理类 --keys a-g ${KERUDO_CANGJIE_TABLE}
  COMMAND ${draw_set} --set 笔画类 --keys h-n ${KERUDO_CANGJIE_TABLE}
  COMMAND ${draw_set} --set 人体类 --keys o-r ${KERUDO_CANGJIE_TABLE}
  COMMAND ${draw_set} --set 字形类 --keys s-y ${KERUDO_CANGJIE_TABLE}
  COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
  DEPENDS kerudo-radicals ${KERUDO_CANGJIE_TABLE} ${KERUDO_CJK_FONT}
  COMMENT "Drawing the Cangjie radical library"
  VERBATIM)
add_custom_target(kerudo_radical_library DEPENDS ${stamp})
set_property(TARGET kerudo_radical_library PROPERTY ADDITIONAL_CLEAN_FILES ${KERUDO_RADICAL_LIBRARY})
add_dependencies(kerudo kerudo_radical_library)

install(DIRECTORY ${KERUDO_RADICAL_LIBRARY} DESTINATION ${KERUDO_INSTALL_APPDIR})
