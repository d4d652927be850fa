#include "practice/revir.h"

// The windows that accompany practice: the radical map and the statistics.

#include "app/appsettings.h"
#include "record/answerrecord.h"
#include "record/recordstatistics.h"

#if __has_include("map/radicalmapwindow.h")
#include "map/radicalmapwindow.h"
#define KERUDO_HAVE_MAP 1
#endif
#if __has_include("statistics/statisticswindow.h")
#include "statistics/statisticswindow.h"
#define KERUDO_HAVE_STATISTICS 1
#endif

#if defined(KERUDO_HAVE_MAP) && defined(KERUDO_HAVE_STATISTICS)
RadicalMapWindow *revir::radicalMap() const
{
    return mapWindow;
}

StatisticsWindow *revir::statistics() const
{
    return statisticsWindow;
}

void revir::showRadicalOnMap()
{
    if (!mapWindow)
        return;
    // With the hint off, the map gives nothing away.
    mapWindow->setHighlightedItem(AppSettings::Bm && !session.isEmpty() ? session.item() : QString());
}

void revir::showRadicalMap()
{
    if (!mapWindow) {
        mapWindow = new RadicalMapWindow(this);
        mapWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    mapWindow->showLibrary(library.root(), libraryName);
    mapWindow->setStatistics(RecordStatistics(*openRecord()).radicals(libraryName));
    showRadicalOnMap();
    mapWindow->show();
}

void revir::showStatistics()
{
    if (!statisticsWindow) {
        statisticsWindow = new StatisticsWindow(openRecord(), this);
        statisticsWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    statisticsWindow->setLibrary(libraryName);
    statisticsWindow->show();
    statisticsWindow->raise();
}

void revir::followLibraryInCompanions()
{
    if (mapWindow) {
        mapWindow->showLibrary(library.root(), libraryName);
        mapWindow->setStatistics(RecordStatistics(*openRecord()).radicals(libraryName));
        showRadicalOnMap();
    }
    if (statisticsWindow)
        statisticsWindow->setLibrary(libraryName);
}
#else
RadicalMapWindow *revir::radicalMap() const { return nullptr; }
StatisticsWindow *revir::statistics() const { return nullptr; }
void revir::showRadicalOnMap() {}
void revir::showRadicalMap() {}
void revir::showStatistics() {}
void revir::followLibraryInCompanions() {}
#endif
