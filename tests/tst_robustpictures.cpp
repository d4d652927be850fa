// Bad pictures and odd file names: the window never crashes or hangs, shows
// no picture it cannot show safely, and every listed item is still answered
// by its code and collected under its whole name.

#include "fixture.h"
#include "practice/keyanswer.h"
#include "practicewindow.h"
#include "robustentries.h"
#include "robustinvariants.h"
#include "robustpicturefiles.h"
#include "robustsettingsfile.h"

#include "practice/namelist.h"

#include <QSignalSpy>
#include <QtTest>

using RobustEntries::Kind;

namespace {

const QString kAll = QStringLiteral("全部字根");
// The entry's neighbour in the set, so that a right answer visibly moves on.
const QString kNeighbour = QStringLiteral("z-neighbour.png");

enum class Picture { Shown, NotShown, Either };
enum class Listing { Listed, NotListed, Either };

// Removes the row's entry when the test ends.
struct RawEntryRemover
{
    QString folder;
    QByteArray name;
    ~RawEntryRemover()
    {
        if (!name.isNull())
            RobustEntries::remove(folder, name);
    }
};

void addRow(const char *row, const QByteArray &name, Kind kind, const QByteArray &content, Picture picture,
            Listing listing = Listing::Listed)
{
    QTest::newRow(row) << name << kind << content << picture << listing;
}

void addEntryRows(bool onlyListed)
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<Listing>("listing");

    using namespace RobustPictureFiles;
    static const QByteArray hugePng = blankPng(30000, 30000);
    const QByteArray png = small("png");
    const QByteArray gif = committed(QStringLiteral("animated.gif"));
    const QByteArray cmyk = committed(QStringLiteral("cmyk.jpg"));
    QVERIFY2(!gif.isEmpty() && !cmyk.isEmpty(), "the committed fixtures are missing");

    addRow("empty file", "e-empty.png", Kind::File, {}, Picture::NotShown);
    addRow("truncated PNG", "t-truncated.png", Kind::File, truncatedPng(), Picture::Either);
    addRow("text named .png", "x-text.png", Kind::File, "no picture\n", Picture::NotShown);
    addRow("JPEG named .png", "j-jpeg.png", Kind::File, small("jpg"), Picture::Shown);
    addRow("PNG of 30000 x 30000", "h-huge.png", Kind::File, hugePng, Picture::NotShown);
    addRow("JPEG claiming 30000 x 30000", "h-huge.jpg", Kind::File, jpegClaiming(30000, 30000), Picture::NotShown);
    addRow("GIF claiming 16000 x 16000", "h-huge.gif", Kind::File, gifClaiming(gif, 16000, 16000), Picture::NotShown);
    addRow("icon holding 30000 x 30000", "i-icon.png", Kind::File, iconHolding(hugePng), Picture::NotShown);
    addRow("PNG of 4000 x 4000", "l-large.png", Kind::File, blankPng(4000, 4000), Picture::Shown);
    addRow("animated GIF", "g-animated.gif", Kind::File, gif, Picture::Shown);
    addRow("CMYK JPEG", "c-cmyk.jpg", Kind::File, cmyk, Picture::Shown);
    addRow("folder named .png", "f-folder.png", Kind::Folder, {}, Picture::NotShown);
    addRow("FIFO named .png", "p-pipe.png", Kind::Fifo, {}, Picture::NotShown);
    addRow("dangling link", "d-dangling.png", Kind::DanglingLink, {}, Picture::NotShown);

    const QList<QPair<const char *, QByteArray>> names{
        {"markup", "<b>&amp;.png"},
        {"entity first", "&lt;.png"},
        {"blank first", " blank.png"},
        {"blank last", "blank .png"},
        {"tab first", "\ttab.png"},
        {"line break inside", "line\nbreak.png"},
        {"comma, semicolon, equals", "c,d;e=f.png"},
        {"quote first", "\"quote.png"},
        {"at sign first", "@at%41.png"},
        {"semicolon first", ";semicolon.png"},
        {"hash first", "#hash.png"},
        {"brackets", "[AppConfig].png"},
        {"upper-case extension", "U.PNG"},
        {"CJK code", "木.jpg"},
        {"255-byte name", QByteArray(251, 'a') + ".png"},
        {"long CJK name", QString(83, QChar(0x5b57)).toUtf8() + ".png"},
    };
    for (const auto &[row, name] : names)
        addRow(row, name, Kind::File, name.endsWith(".jpg") ? small("jpg") : png, Picture::Shown);
    // A path separator on Windows: the program takes no picture from such a name.
    addRow("backslash first", "\\back.png", Kind::File, png, Picture::Either);
    if (onlyListed)
        return;
    // The toolkit cannot name such a file again, so it may leave it out.
    addRow("invalid UTF-8", "\xff\xfe-invalid.png", Kind::File, png, Picture::Either, Listing::Either);
    // The separator of the stored name lists: such a name could not be collected.
    addRow("separator inside", "s|separator.png", Kind::File, png, Picture::Shown, Listing::NotListed);
}

} // namespace

Q_DECLARE_METATYPE(RobustEntries::Kind)
Q_DECLARE_METATYPE(Picture)
Q_DECLARE_METATYPE(Listing)

class tst_RobustPictures : public QObject
{
    Q_OBJECT

private slots:
    void everyItemIsAnsweredByItsCode_data();
    void everyItemIsAnsweredByItsCode();
    void aWrongAnswerCollectsTheWholeName_data();
    void aWrongAnswerCollectsTheWholeName();

private:
    // A library whose all-radicals set holds the row's entry and its neighbour.
    static RawEntryRemover createLibrary(const Fixture &fixture);
    static QString entryName();
};

RawEntryRemover tst_RobustPictures::createLibrary(const Fixture &fixture)
{
    QFETCH(QByteArray, name);
    QFETCH(Kind, kind);
    QFETCH(QByteArray, content);
    fixture.addSet(kAll, {kNeighbour});
    const QString folder = fixture.libraryRoot() + QLatin1Char('/') + kAll;
    const char *whyNotHeld = "";
    switch (RobustEntries::create(folder, name, kind, content, &whyNotHeld)) {
    case RobustEntries::Made::Yes:
        return {folder, name};
    case RobustEntries::Made::NotHeld:
        QTest::qSkip(whyNotHeld, __FILE__, __LINE__);
        break;
    case RobustEntries::Made::Failed:
        QTest::qFail(name.constData(), __FILE__, __LINE__);
        break;
    }
    return {};
}

QString tst_RobustPictures::entryName()
{
    return RobustEntries::nameOf(*static_cast<QByteArray *>(QTest::qData("name", qMetaTypeId<QByteArray>())));
}

void tst_RobustPictures::everyItemIsAnsweredByItsCode_data()
{
    addEntryRows(false);
}

void tst_RobustPictures::everyItemIsAnsweredByItsCode()
{
    QFETCH(Picture, picture);
    QFETCH(Listing, listing);
    Fixture fixture;
    const RawEntryRemover remover = createLibrary(fixture);
    if (remover.name.isNull())
        return;
    PracticeWindow practice(fixture.libraryRoot());
    practice.showActive();

    const PracticeSession &session = practice.session();
    QSignalSpy shown(&practice.controller, &PracticeController::itemShown);
    QSignalSpy wrong(&practice.controller, &PracticeController::answeredWrongly);
    QVERIFY(shown.isValid() && wrong.isValid());
    const bool listed = session.items().contains(entryName());
    if (listing != Listing::Either)
        QCOMPARE(listed, listing == Listing::Listed);
    QCOMPARE(session.count(), listed ? 2 : 1);

    for (int answer = 0; answer < 2 * session.count(); ++answer) {
        if (session.item() == entryName() && picture != Picture::Either)
            QCOMPARE(!practice.picture->pixmap(Qt::ReturnByValue).isNull(), picture == Picture::Shown);
        const int position = session.shownPosition();
        const QString code = session.code();
        if (!answerOfKey(code)) {
            // No key types this code (a tab, say): pressing it is no
            // answer, and only 下一个 moves past the item.
            practice.press(Qt::Key_unknown, code);
            QCOMPARE(shown.count(), answer);
            QVERIFY(wrong.isEmpty());
            practice.next->click();
            QCOMPARE(shown.count(), answer + 1);
            continue;
        }
        practice.press(Qt::Key_unknown, code);
        // The whole code reached the judge as one answer, and was right.
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 judged wrong for code %2")
                                                 .arg(wrong.value(0).value(0).toString(), code)));
        QCOMPARE(shown.count(), answer + 1);
        QCOMPARE(session.shownPosition(), position % session.count() + 1);
        QCOMPARE(practice.settings().progress.collection, QString());
        const QString fault = RobustInvariants::practiceFault(practice.window, fixture.libraryRoot());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

void tst_RobustPictures::aWrongAnswerCollectsTheWholeName_data()
{
    addEntryRows(true);
}

void tst_RobustPictures::aWrongAnswerCollectsTheWholeName()
{
    Fixture fixture;
    const RawEntryRemover remover = createLibrary(fixture);
    if (remover.name.isNull())
        return;
    PracticeWindow practice(fixture.libraryRoot());
    practice.showActive();
    if (practice.shownItem() != entryName())
        QTest::mouseClick(practice.next, Qt::LeftButton);
    QCOMPARE(practice.shownItem(), entryName());

    // A printable key other than the code: keys that type control
    // characters are no answer at all.
    const QString wrongKey = practice.session().code() == QLatin1String("!") ? QStringLiteral("?") : QStringLiteral("!");
    practice.press(Qt::Key_unknown, wrongKey);
    const QString stored = SettingsOnDisk::read(fixture.settingsPath()).values.value(QStringLiteral("Wro")).toString();
    QCOMPARE(NameList::split(stored), QStringList{entryName()});

    // A code no key types can only be skipped, and stays collected.
    const bool typable = answerOfKey(practice.session().code()).has_value();
    practice.press(Qt::Key_unknown, practice.session().code());
    QCOMPARE(SettingsOnDisk::read(fixture.settingsPath()).values.value(QStringLiteral("Wro")).toString(),
             typable ? QString() : stored);
}

QTEST_MAIN(tst_RobustPictures)
#include "tst_robustpictures.moc"
