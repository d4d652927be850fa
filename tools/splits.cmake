# kerudo-splits derives how Wubi 86 characters split into radicals from
# decomposition data, checked against the input method's own table. It is a
# maintainer's tool: scripts/update-splits.sh fetches the data, runs it and
# writes resources/splits/wubi86-splits.txt, which is committed; the build
# never runs it. Its logic is a small library shared with its tests.

add_library(kerudo_splits_lib STATIC
  splits/sources.cpp
  splits/splitter.cpp
  splits/splitstrokes.cpp
  splits/strokecover.cpp
  splits/splittable.cpp
  splits/splitscommand.cpp
)
target_include_directories(kerudo_splits_lib PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kerudo_splits_lib PUBLIC Qt::Core PRIVATE kerudo_charactersets_lib kerudo_toolcommandline_lib)

add_executable(kerudo-splits splits/main.cpp)
target_compile_definitions(kerudo-splits PRIVATE KERUDO_VERSION="${PROJECT_VERSION}")
target_link_libraries(kerudo-splits PRIVATE kerudo_splits_lib)
