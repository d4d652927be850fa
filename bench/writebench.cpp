#include "practicebenches.h"

#include "settings/appsettings.h"
#include "benchworkplace.h"
#include "samples.h"

#include <QElapsedTimer>

namespace PracticeBenches {

void settingsWrite()
{
    BenchWorkplace place;
    QString collection;
    for (int n = 0; n < 1000; ++n)
        collection += QStringLiteral("collected%1.png|").arg(n, 5, 10, QLatin1Char('0'));
    Settings settings;
    settings.progress.collection = collection;
    AppSettings::save(settings);

    Samples writes(QStringLiteral("settings write, 1000 collected"));
    for (int i = 0; i < 1000; ++i) {
        // A changed value each time, as after every answer that changes the collection.
        settings.progress.collection = collection + QStringLiteral("z%1.png|").arg(i);
        QElapsedTimer clock;
        clock.start();
        AppSettings::save(settings);
        writes.add(clock.nsecsElapsed());
    }
    writes.print();
}

} // namespace PracticeBenches
