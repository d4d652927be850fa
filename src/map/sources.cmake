# Paths relative to src/.
set(KERUDO_MAP_SOURCES
  map/keydetailspanel.cpp
  map/keygroups.cpp
  map/keymeasures.cpp
  map/mapexport.cpp
  map/mapgeometry.cpp
  map/mappicture.cpp
  map/maprenderer.cpp
  map/picturecache.cpp
  map/radicalmaplayout.cpp
  map/radicalmapview.cpp
  map/radicalmapwindow.cpp
)
