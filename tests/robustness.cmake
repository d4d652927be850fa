# Faults and bad input: writes killed half-way, bad settings files, bad
# pictures and names, and a monkey driving the main window.

# The killed-write test starts this writer again and again and kills it.
add_executable(robust_settingswriter robustsettingswriter.cpp)
target_link_libraries(robust_settingswriter PRIVATE kerudo_core)
target_include_directories(robust_settingswriter PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})

kerudo_add_test(tst_robustkilledwrite tst_robustkilledwrite.cpp)
target_compile_definitions(tst_robustkilledwrite PRIVATE
  ROBUST_SETTINGS_WRITER="$<TARGET_FILE:robust_settingswriter>")
add_dependencies(tst_robustkilledwrite robust_settingswriter)
# A sanitized writer takes a third of a second to start.
if(KERUDO_SANITIZE)
  set_property(TEST tst_robustkilledwrite APPEND PROPERTY ENVIRONMENT "KERUDO_KILLS=100")
endif()

kerudo_add_test(tst_robustsettings tst_robustsettings.cpp robustinvariants.cpp)

# The oversized pictures are encoded at test time: a 30000 x 30000 PNG is
# 110 KB of deflated zeros.
find_package(ZLIB REQUIRED)
# Its odd entries are made the way each system names files.
kerudo_add_test(tst_robustpictures tst_robustpictures.cpp robustpicturefiles.cpp robustinvariants.cpp
  $<IF:$<BOOL:${WIN32}>,robustentries_win.cpp,robustentries_unix.cpp>)
target_link_libraries(tst_robustpictures PRIVATE ZLIB::ZLIB)
target_compile_definitions(tst_robustpictures PRIVATE
  ROBUST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data/robust")

kerudo_add_test(tst_robustmonkey tst_robustmonkey.cpp robustinvariants.cpp)

# A hundred thousand events write the settings file tens of thousands of
# times; on a memory file system a write waits for no disk flush. The run
# takes about a minute on two idle cores; the limits leave room for a busy
# machine. The sanitizer build unwinds the stack at every allocation, which
# makes an event eight times slower: it runs a tenth of the events.
if(EXISTS /dev/shm)
  set_property(TEST tst_robustmonkey APPEND PROPERTY ENVIRONMENT "TMPDIR=/dev/shm")
endif()
set_property(TEST tst_robustmonkey APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=1500000")
set_tests_properties(tst_robustmonkey PROPERTIES TIMEOUT 1800)
if(KERUDO_SANITIZE)
  set_property(TEST tst_robustmonkey APPEND PROPERTY ENVIRONMENT "KERUDO_MONKEY_EVENTS=10000")
endif()
