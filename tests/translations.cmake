# lupdate finds no text left to translate and none gone from the source in
# translations/*.ts.
add_test(NAME translations_complete
  COMMAND ${CMAKE_COMMAND} -DLUPDATE=${KERUDO_LUPDATE} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
          -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/translations-check -P ${PROJECT_SOURCE_DIR}/cmake/CheckTranslations.cmake)
