# The layers: a folder of src/ sees only the layers it links. Two probes are
# compiled as if they were part of the practice layer: one includes a header
# of a layer below it and must build, one a header of a layer above it and
# must not. Both are left out of the normal build; the tests build them.
foreach(probe IN ITEMS downward upward)
  add_library(layerprobe_${probe} OBJECT EXCLUDE_FROM_ALL layers/includeprobe.cpp)
  target_link_libraries(layerprobe_${probe} PRIVATE kerudo_practice)
  add_test(NAME layers_${probe}_include
           COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target layerprobe_${probe})
endforeach()
target_compile_definitions(layerprobe_downward PRIVATE KERUDO_PROBE_HEADER="library/radicallibrary.h")
target_compile_definitions(layerprobe_upward PRIVATE KERUDO_PROBE_HEADER="mainwindow/mainwindow.h")
set_tests_properties(layers_upward_include PROPERTIES WILL_FAIL TRUE)
# Both build into the same tree: never at the same time.
set_tests_properties(layers_downward_include layers_upward_include PROPERTIES RESOURCE_LOCK build_tree)
