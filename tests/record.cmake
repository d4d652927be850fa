# The learning record: the file, its statistics, the learner model, the
# reaction clock, and a writer killed at random moments.

kerudo_add_test(tst_recordfile tst_recordfile.cpp)
# A record written by the release before character sets, to migrate.
target_compile_definitions(tst_recordfile PRIVATE RECORD_V1_FIXTURE="${CMAKE_CURRENT_SOURCE_DIR}/data/record-v1.sqlite")
# A record of version 3, written by the release before splits: radicals and
# character-set entries with wrong keys inside them (首 at its second and
# fourth key), a clean entry and a skip.
target_compile_definitions(tst_recordfile PRIVATE RECORD_V3_FIXTURE="${CMAKE_CURRENT_SOURCE_DIR}/data/record-v3.sqlite")
kerudo_add_test(tst_recordstatistics tst_recordstatistics.cpp)
# Local days differ from UTC days by eight hours here. China's time is
# written the POSIX way, which Windows' C runtime reads too: it takes no
# zone names, and gives UTC for Asia/Shanghai.
set_property(TEST tst_recordstatistics APPEND PROPERTY ENVIRONMENT "TZ=CST-8")
# Berlin's summer time. On Windows the test reads the system's zone instead
# of TZ, whose rules the C runtime there does not take; under Wine that zone
# follows this TZ (scripts/lib/wine-run.sh).
kerudo_add_test(tst_recordlocaloffsets tst_recordlocaloffsets.cpp)
set_property(TEST tst_recordlocaloffsets APPEND PROPERTY ENVIRONMENT "TZ=Europe/Berlin")
kerudo_add_test(tst_recordlearnermodel tst_recordlearnermodel.cpp)
kerudo_add_test(tst_recordreviewschedule tst_recordreviewschedule.cpp)
# Days of review are local days, eight hours from UTC ones here.
set_property(TEST tst_recordreviewschedule APPEND PROPERTY ENVIRONMENT "TZ=Asia/Shanghai")
kerudo_add_test(tst_recordreactionclock tst_recordreactionclock.cpp)

# The killed-write test starts this writer again and again and kills it.
add_executable(record_killwriter ${CMAKE_CURRENT_LIST_DIR}/recordkillwriter.cpp)
target_link_libraries(record_killwriter PRIVATE kerudo_core)
kerudo_add_test(tst_recordkilledwrite tst_recordkilledwrite.cpp)
target_compile_definitions(tst_recordkilledwrite PRIVATE RECORD_KILL_WRITER="$<TARGET_FILE:record_killwriter>")
add_dependencies(tst_recordkilledwrite record_killwriter)
if(KERUDO_SANITIZE)
  set_property(TEST tst_recordkilledwrite APPEND PROPERTY ENVIRONMENT "KERUDO_KILLS=30")
endif()

# The CSV export; the file of the release before was written in China's
# time (UTC+8, no summer time), pinned as for tst_recordstatistics.
kerudo_add_test(tst_recordexport tst_recordexport.cpp)
target_compile_definitions(tst_recordexport PRIVATE RECORD_EXPORT_FIXTURE="${CMAKE_CURRENT_SOURCE_DIR}/data/export-before.csv")
set_property(TEST tst_recordexport APPEND PROPERTY ENVIRONMENT "TZ=CST-8")
# A wrong key inside an entry blamed on its radical: the radical's row,
# 薄弱字根 and the map's colours.
kerudo_add_test(tst_blamedradicals tst_blamedradicals.cpp)
