#include "quitafterfirstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

QuitAfterFirstPaint::QuitAfterFirstPaint(QWidget *watchedWindow)
    : window(watchedWindow)
{
    window->installEventFilter(this);
}

bool QuitAfterFirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::Paint && !painted) {
        painted = true;
        // The paint event is filtered before the window paints; the backing
        // store is flushed to the platform window in the same pass. A zero
        // timer fires only once that whole pass has returned to the loop.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
}
