# The program's translations: translations/kerudo_<lang>.ts, kept with Qt
# Linguist, compiled by lrelease into ${I18N_DIR}/kerudo_<lang>.qm for the
# resource bundle. The source texts are simplified Chinese: zh_CN needs no
# catalogue of its own.
#
# After adding or changing a text in src/, bring the .ts files up to date:
#   cmake --build build --target kerudo_lupdate
# then translate what lupdate marked unfinished (Qt Linguist, or by hand).

find_package(Qt${QT_VERSION_MAJOR} ${KERUDO_QT_MIN} REQUIRED COMPONENTS LinguistTools)

set(KERUDO_TRANSLATION_LANGUAGES zh_TW en)
set(KERUDO_TS_FILES "")
foreach(language IN LISTS KERUDO_TRANSLATION_LANGUAGES)
  list(APPEND KERUDO_TS_FILES ${PROJECT_SOURCE_DIR}/translations/kerudo_${language}.ts)
  list(APPEND KERUDO_I18N_FILES kerudo_${language}.qm)
endforeach()
set_source_files_properties(${KERUDO_TS_FILES} PROPERTIES OUTPUT_LOCATION ${I18N_DIR})
if(QT_VERSION_MAJOR EQUAL 5)
  qt5_add_translation(KERUDO_QM_FILES ${KERUDO_TS_FILES})
else()
  qt6_add_translation(KERUDO_QM_FILES ${KERUDO_TS_FILES})
endif()

# The options the .ts files are kept with: no line numbers, so that a moved
# text changes nothing; texts gone from the source are dropped.
if(QT_VERSION_MAJOR EQUAL 5)
  get_target_property(KERUDO_LUPDATE Qt5::lupdate IMPORTED_LOCATION)
else()
  get_target_property(KERUDO_LUPDATE Qt6::lupdate IMPORTED_LOCATION)
endif()
set(KERUDO_LUPDATE ${KERUDO_LUPDATE} CACHE INTERNAL "lupdate of the Qt in use")
set(KERUDO_LUPDATE_OPTIONS -recursive -locations none -no-obsolete -source-language zh_CN -silent CACHE INTERNAL "")
add_custom_target(kerudo_lupdate
  COMMAND ${KERUDO_LUPDATE} ${KERUDO_LUPDATE_OPTIONS} ${PROJECT_SOURCE_DIR}/src -ts ${KERUDO_TS_FILES}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Bringing translations/*.ts up to date with the texts in src/"
  VERBATIM)
