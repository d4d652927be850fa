kerudo_add_test(tst_skins tst_skins.cpp)
kerudo_add_test(tst_bundle tst_bundle.cpp)
kerudo_add_test(tst_windowicon tst_windowicon.cpp)
# The desktop and Windows icons are files of the build tree, not resources.
target_compile_definitions(tst_windowicon PRIVATE
  KERUDO_HICOLOR_DIR="${KERUDO_HICOLOR_DIR}" KERUDO_WINDOWS_ICON="${KERUDO_WINDOWS_ICON}")
add_dependencies(tst_windowicon kerudo_icons)
