#include "frame/iconhelper.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

int fontFamilyCount()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QFontDatabase::families().count();
#else
    return QFontDatabase().families().count();
#endif
}

} // namespace

class tst_IconHelper : public QObject
{
    Q_OBJECT

private slots:
    void oneInstanceOwnedByTheApplication();
    void glyphsTakeTheRequestedSize_data();
    void glyphsTakeTheRequestedSize();
};

void tst_IconHelper::oneInstanceOwnedByTheApplication()
{
    const int familiesBefore = fontFamilyCount();
    IconHelper *first = IconHelper::instance();
    const int familiesAfter = fontFamilyCount();
    QCOMPARE(IconHelper::instance(), first);
    QCOMPARE(fontFamilyCount(), familiesAfter);
    QVERIFY(familiesAfter >= familiesBefore);
    QCOMPARE(first->parent(), qApp);
    QCOMPARE(first->fontFamily(), QStringLiteral("FontAwesome"));
}

void tst_IconHelper::glyphsTakeTheRequestedSize_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("larger after smaller") << 10 << 12;
    QTest::newRow("smaller after larger") << 12 << 10;
}

void tst_IconHelper::glyphsTakeTheRequestedSize()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QLabel label;
    QPushButton button;
    IconHelper::instance()->setGlyph(&label, Glyph::Grid, first);
    IconHelper::instance()->setGlyph(&button, Glyph::Close, second);

    QCOMPARE(label.text(), QString(QChar(0xF00A)));
    QCOMPARE(label.font().pointSize(), first);
    QCOMPARE(label.font().family(), QStringLiteral("FontAwesome"));
    QCOMPARE(button.text(), QString(QChar(0xF00D)));
    QCOMPARE(button.font().pointSize(), second);
    QCOMPARE(button.font().family(), QStringLiteral("FontAwesome"));
}

QTEST_MAIN(tst_IconHelper)
#include "tst_iconhelper.moc"
