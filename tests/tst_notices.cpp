/*
 * Compares the notice texts and the day count with exact values. One table of fixed dates serves
 * two tests, holding each count as a number and as the text shown in the download notice.
 */
#include "settings/appinfo.h"
#include "dialogs/notices.h"

#include <QtTest>

class tst_Notices : public QObject
{
    Q_OBJECT

private slots:
    void aboutTextNamesTitleVersionAndDate();
    void daysCountFromTheFirstRelease_data();
    void daysCountFromTheFirstRelease();
    // Qt Test finds a test's rows by the _data suffix, so this forwarder lets the text test run
    // over the same table.
    void downloadTextLinksTitleAndCountsDays_data() { daysCountFromTheFirstRelease_data(); }
    void downloadTextLinksTitleAndCountsDays();
};

void tst_Notices::aboutTextNamesTitleVersionAndDate()
{
    // It names the Qt it was built with.
    QCOMPARE(Notices::aboutText(), QStringLiteral("Kerudov0.1 更新时间:2016-03-27\n"
                                                  "一个帮助熟记输入法字根的练习小工具。\n"
                                                  "基于 Qt %1 编写，标题栏图标来自 Font Awesome。")
                                       .arg(QT_VERSION_MAJOR));
}

void tst_Notices::daysCountFromTheFirstRelease_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<qint64>("days");
    QTest::addColumn<QString>("shown");

    // The cast is needed because a value's type must match its column's, and a bare 0 would be an
    // int.
    QTest::newRow("release day") << QDate(2016, 3, 27) << qint64(0) << "0";
    QTest::newRow("day after") << QDate(2016, 3, 28) << qint64(1) << "1";
    QTest::newRow("week before") << QDate(2016, 3, 20) << qint64(-7) << "-7";
    QTest::newRow("a year after, across a leap day") << QDate(2017, 3, 27) << qint64(365) << "365";
    // Ten years to 2026-03-27 make 3652 days, with the leap days of 2020 and 2024; 264 more lead
    // to 16 December.
    QTest::newRow("years later") << QDate(2026, 12, 16) << qint64(3916) << "3916";
    QTest::newRow("years before") << QDate(2000, 1, 1) << qint64(-5930) << "-5930";
}

void tst_Notices::daysCountFromTheFirstRelease()
{
    QFETCH(QDate, today);
    QFETCH(qint64, days);

    QCOMPARE(Notices::daysSinceFirstRelease(today), days);
}

void tst_Notices::downloadTextLinksTitleAndCountsDays()
{
    QFETCH(QDate, today);
    QFETCH(QString, shown);

    // The address stands inside a quoted attribute, so the expected text holds it HTML-escaped.
    QCOMPARE(Notices::downloadText(today),
             QStringLiteral("<a href=\"") + AppInfo::url.toHtmlEscaped()
                 + QStringLiteral("\">Kerudo</a>从2016/03/27至今已经更新<font color='red';><b>") + shown
                 + QStringLiteral("</b></font>天"));
}

QTEST_GUILESS_MAIN(tst_Notices)
#include "tst_notices.moc"
