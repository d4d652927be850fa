#include "benchworkplace.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

BenchWorkplace::BenchWorkplace()
    : previousDir(QDir::currentPath())
{
    QDir(dir.path()).mkdir(QStringLiteral("字根"));
    QDir::setCurrent(dir.path());
}

BenchWorkplace::~BenchWorkplace()
{
    QDir::setCurrent(previousDir);
}

QString BenchWorkplace::libraryRoot() const
{
    return dir.filePath(QStringLiteral("字根"));
}

void BenchWorkplace::showAndSettle(QWidget &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("the window was never exposed");
    QTest::qWait(50);
}

qint64 BenchWorkplace::pressAndPaint(QLineEdit *field, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QElapsedTimer clock;
    clock.start();
    QApplication::sendEvent(field, &press);
    QCoreApplication::processEvents();
    return clock.nsecsElapsed();
}
