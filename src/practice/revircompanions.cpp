#include "practice/revir.h"

// The windows that accompany practice: the radical map and the statistics.

#include "app/appsettings.h"
#include "record/answerrecord.h"
#include "record/recordstatistics.h"

#include "map/radicalmapwindow.h"
#include "statistics/statisticswindow.h"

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
    refreshMapStatistics();
    showRadicalOnMap();
    mapWindow->show();
}

void revir::refreshMapStatistics()
{
    if (mapWindow)
        mapWindow->setStatistics(RecordStatistics(*openRecord()).radicals(libraryName));
}

void revir::showStatistics()
{
    if (!statisticsWindow) {
        statisticsWindow = new StatisticsWindow(openRecord(), this);
        statisticsWindow->setAttribute(Qt::WA_DeleteOnClose);
        // Opened from the menu, it leaves the keyboard with the code field.
        statisticsWindow->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    statisticsWindow->setLibraryItems(library.itemsOf(RadicalLibrary::allRadicals));
    statisticsWindow->setLibrary(libraryName);
    statisticsWindow->show();
    statisticsWindow->raise();
}

void revir::followLibraryInCompanions()
{
    if (mapWindow) {
        mapWindow->showLibrary(library.root(), libraryName);
        refreshMapStatistics();
        showRadicalOnMap();
    }
    if (statisticsWindow) {
        statisticsWindow->setLibraryItems(library.itemsOf(RadicalLibrary::allRadicals));
        statisticsWindow->setLibrary(libraryName);
    }
}
