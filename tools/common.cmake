# What kerudo-radicals and kerudo-charset share on the command line: the
# table argument, --help, --version, messages and exit codes.

add_library(kerudo_toolcommandline_lib STATIC common/toolcommandline.cpp)
target_include_directories(kerudo_toolcommandline_lib PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kerudo_toolcommandline_lib PUBLIC Qt::Core)
