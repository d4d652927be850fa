# Runs lupdate over src/ into copies of translations/*.ts and fails when a
# copy holds a text not translated yet (type="unfinished") or a translation
# whose text is gone from the source (type="vanished" or "obsolete").
# Arguments: -DLUPDATE=<lupdate> -DSOURCE_DIR=<repository> -DWORK_DIR=<scratch folder>
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(GLOB ts_files ${SOURCE_DIR}/translations/*.ts)
if(NOT ts_files)
  message(FATAL_ERROR "no .ts files in ${SOURCE_DIR}/translations")
endif()
set(copies "")
foreach(ts IN LISTS ts_files)
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${WORK_DIR})
  list(APPEND copies ${WORK_DIR}/${name})
endforeach()
# As kerudo_lupdate runs it, but keeping what is gone so it can be seen.
execute_process(
  COMMAND ${LUPDATE} -recursive -locations none -source-language zh_CN -silent ${SOURCE_DIR}/src -ts ${copies}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${result}")
endif()
set(problems "")
foreach(copy IN LISTS copies)
  get_filename_component(name ${copy} NAME)
  file(READ ${copy} content)
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*<translation type=\"(unfinished|vanished|obsolete)\"" found "${content}")
  foreach(message IN LISTS found)
    string(REGEX REPLACE "[ \n]+<translation" " <translation" message "${message}")
    string(APPEND problems "${name}: ${message}\n")
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Run `cmake --build build --target kerudo_lupdate` and translate:\n${problems}")
endif()
message(STATUS "Every text of src/ is translated in ${ts_files}")
