# kerudo-imagegen draws the bundle's pictures at build time (see
# resources/pictures.cmake). It runs on the build machine and needs no
# display: painting on images and writing PNG and ICO files is all it does.
add_executable(kerudo-imagegen
  imagegen/main.cpp
  imagegen/catalogue.cpp
  imagegen/drawing.cpp
  imagegen/indicators.cpp
  imagegen/qrpicture.cpp
  imagegen/symbols.cpp
  imagegen/windowicon.cpp
)
target_link_libraries(kerudo-imagegen PRIVATE Qt::Gui)
