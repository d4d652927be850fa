#pragma once

#include "fixture.h"
#include "practicewindow.h"

#include "map/radicalmapwindow.h"
#include "statistics/statisticswindow.h"

#include <QList>

// The main window on a library of three radicals, with the statistics and
// the radical map open beside it: every window a language change reaches.
struct LanguageWindows
{
    Fixture fixture;
    std::unique_ptr<PracticeWindow> practice;

    LanguageWindows()
    {
        fixture.addSet(QStringLiteral("全部字根"), {"a日.png", "b月.png", "c金.png"});
        practice = std::make_unique<PracticeWindow>(fixture.libraryRoot());
        practice->window.show();
        practice->window.showStatistics();
        practice->window.showRadicalMap();
    }

    QList<QWidget *> windows() const
    {
        return {&practice->window, practice->window.statistics(), practice->window.radicalMap()};
    }
};
