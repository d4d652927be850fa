#include "benchworkplace.h"

#include <QDir>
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
