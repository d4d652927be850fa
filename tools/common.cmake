# What kerudo-radicals and kerudo-charset share on the command line: the
# table argument, --help, --version, messages and exit codes.

add_library(kerudo_toolcommandline_lib STATIC
  common/toolcommandline.cpp
  $<IF:$<BOOL:${WIN32}>,common/userlibraries_win.cpp,common/userlibraries_unix.cpp>)
target_include_directories(kerudo_toolcommandline_lib PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kerudo_toolcommandline_lib PUBLIC Qt::Core)

# Where the tools write: the names of sets, pictures and libraries Kerudo
# lists and reads.
add_library(kerudo_toolnames_lib STATIC common/namerules.cpp)
target_include_directories(kerudo_toolnames_lib
  PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}
  # Only for the names of Kerudo's own lists, which the header defines inline.
  PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(kerudo_toolnames_lib PUBLIC Qt::Core)
