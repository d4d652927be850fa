# The statistics window, part of kerudo_core. Paths relative to src/.
target_sources(kerudo_core PRIVATE
  statistics/confusionlist.cpp
  statistics/dailychart.cpp
  statistics/radicaltablemodel.cpp
  statistics/statisticstexts.cpp
  statistics/statisticswindow.cpp
)
