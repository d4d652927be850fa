#include <QtTest>

// The texts the build made into the bundled libraries, read as a learner's
// editor would read them: plain UTF-8 files <name>.text beside the sets.
namespace {

const QString kWubi = QStringLiteral("五笔86");
const QString kCangjie = QStringLiteral("仓颉");

QString libraryPath(const QString &library)
{
    return QStringLiteral(KERUDO_TEST_LIBRARY "/") + library;
}

QStringList textFiles(const QString &library)
{
    return QDir(libraryPath(library)).entryList({QStringLiteral("*.text")}, QDir::Files, QDir::Name);
}

QString readText(const QString &library, const QString &file)
{
    QFile text(libraryPath(library) + QLatin1Char('/') + file);
    return text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()) : QString();
}

bool isHan(uint c)
{
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x20000 && c <= 0x3134F)
        || (c >= 0xF900 && c <= 0xFAFF);
}

// The characters of a set file's entries: "的<TAB>rqyy r" lines after "#" comments.
QSet<uint> setCharacters(const QString &library, const QString &set)
{
    QFile file(libraryPath(library) + QLatin1Char('/') + set + QStringLiteral(".txt"));
    QSet<uint> characters;
    if (!file.open(QIODevice::ReadOnly))
        return characters;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QVector<uint> entry = line.section(QLatin1Char('\t'), 0, 0).toUcs4();
        if (entry.size() == 1)
            characters.insert(entry.first());
    }
    return characters;
}

struct Typable
{
    int han = 0;
    int inSet = 0;
    double share() const { return han == 0 ? 0.0 : double(inSet) / han; }
};

Typable typable(const QString &text, const QSet<uint> &set)
{
    Typable result;
    for (const uint c : text.toUcs4()) {
        if (isHan(c)) {
            ++result.han;
            result.inSet += set.contains(c) ? 1 : 0;
        }
    }
    return result;
}

// Characters written differently in the two forms, frequent in the poems
// and prose the texts hold.
const QVector<QPair<QString, QString>> kSimplifiedTraditional = {
    {QStringLiteral("风"), QStringLiteral("風")},
    {QStringLiteral("马"), QStringLiteral("馬")},
    {QStringLiteral("门"), QStringLiteral("門")},
    {QStringLiteral("东"), QStringLiteral("東")},
    {QStringLiteral("来"), QStringLiteral("來")},
    {QStringLiteral("为"), QStringLiteral("為")},
    {QStringLiteral("时"), QStringLiteral("時")},
    {QStringLiteral("长"), QStringLiteral("長")},
    {QStringLiteral("见"), QStringLiteral("見")},
    {QStringLiteral("无"), QStringLiteral("無")},
};

} // namespace

class tst_BundledTexts : public QObject
{
    Q_OBJECT

private slots:
    void everyLibraryHasItsTexts_data();
    void everyLibraryHasItsTexts();
    void textIsPlainAndSized_data();
    void textIsPlainAndSized();
    void libraryWritesItsOwnForm_data();
    void libraryWritesItsOwnForm();
    void textsAreMostlyTypable_data();
    void textsAreMostlyTypable();
    void simplifiedTextsHoldNoTraditionalForm_data();
    void simplifiedTextsHoldNoTraditionalForm();
};

void tst_BundledTexts::everyLibraryHasItsTexts_data()
{
    QTest::addColumn<QString>("library");
    QTest::newRow("五笔86") << kWubi;
    QTest::newRow("仓颉") << kCangjie;
}

void tst_BundledTexts::everyLibraryHasItsTexts()
{
    QFETCH(QString, library);
    const QStringList texts = textFiles(library);
    QVERIFY2(texts.size() >= 20, qPrintable(QStringLiteral("%1 texts: %2").arg(texts.size()).arg(texts.join(QLatin1Char(' ')))));
    // Each library brings the same texts, one converted from the other.
    QCOMPARE(texts.size(), textFiles(library == kWubi ? kCangjie : kWubi).size());
    // A learner starts small: short texts as well as long ones.
    int shortTexts = 0;
    int longTexts = 0;
    for (const QString &file : texts) {
        const int length = readText(library, file).toUcs4().size();
        shortTexts += length < 200 ? 1 : 0;
        longTexts += length > 1000 ? 1 : 0;
    }
    QVERIFY2(shortTexts >= 3 && longTexts >= 3,
        qPrintable(QStringLiteral("%1 short, %2 long").arg(shortTexts).arg(longTexts)));
}

void tst_BundledTexts::textIsPlainAndSized_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("file");
    for (const QString &library : {kWubi, kCangjie}) {
        for (const QString &file : textFiles(library))
            QTest::newRow(qPrintable(library + QLatin1Char('/') + file)) << library << file;
    }
}

void tst_BundledTexts::textIsPlainAndSized()
{
    QFETCH(QString, library);
    QFETCH(QString, file);
    QFile text(libraryPath(library) + QLatin1Char('/') + file);
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QByteArray bytes = text.readAll();
    const QString content = QString::fromUtf8(bytes);
    // Invalid UTF-8 decodes to U+FFFD and does not come back as it was.
    QVERIFY2(content.toUtf8() == bytes && !content.contains(QChar::ReplacementCharacter), "not valid UTF-8");
    QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), "starts with a byte order mark");

    int length = 0;
    for (const uint c : content.toUcs4()) {
        const bool control = QChar::category(c) == QChar::Other_Control || QChar::category(c) == QChar::Other_Format;
        QVERIFY2(c == '\n' || !control, qPrintable(QStringLiteral("control character U+%1").arg(c, 4, 16, QLatin1Char('0'))));
        // The fortune files write a white square for a character they lack,
        // and full-width letters and digits only in notes on such characters.
        const bool fullWidthAlphanumeric =
            (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
        QVERIFY2(c != 0x25A1 && !fullWidthAlphanumeric, qPrintable(QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0'))));
        length += QChar::isSpace(c) ? 0 : 1;
    }
    QVERIFY2(length >= 50 && length <= 2000, qPrintable(QStringLiteral("%1 characters").arg(length)));
    // The fortune files' separators and title markup stay out.
    const QStringList lines = content.split(QLatin1Char('\n'));
    QVERIFY2(!lines.contains(QStringLiteral("%")), "a fortune separator");
    for (const QString &line : lines) {
        QVERIFY2(!line.startsWith(QStringLiteral("作者")) && !line.startsWith(QStringLiteral("題目"))
                && !line.startsWith(QStringLiteral("题目")) && !line.startsWith(QStringLiteral("--")),
            qPrintable(line));
        QVERIFY2(line == line.trimmed(), qPrintable(QStringLiteral("blanks around \"%1\"").arg(line)));
    }
    QVERIFY2(content.endsWith(QLatin1Char('\n')) && !content.endsWith(QStringLiteral("\n\n")), "not one line end at the end");
}

void tst_BundledTexts::libraryWritesItsOwnForm_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("other");
    for (const auto &pair : kSimplifiedTraditional) {
        QTest::newRow(qPrintable(kWubi + QLatin1Char(' ') + pair.first)) << kWubi << pair.first << pair.second;
        QTest::newRow(qPrintable(kCangjie + QLatin1Char(' ') + pair.second)) << kCangjie << pair.second << pair.first;
    }
}

void tst_BundledTexts::libraryWritesItsOwnForm()
{
    QFETCH(QString, library);
    QFETCH(QString, own);
    QFETCH(QString, other);
    int ownCount = 0;
    for (const QString &file : textFiles(library)) {
        const QString text = readText(library, file);
        QVERIFY2(!text.contains(other), qPrintable(QStringLiteral("%1 writes %2").arg(file, other)));
        ownCount += text.count(own);
    }
    QVERIFY2(ownCount > 0, qPrintable(QStringLiteral("no text writes %1").arg(own)));
}

void tst_BundledTexts::textsAreMostlyTypable_data()
{
    QTest::addColumn<QString>("library");
    // The least share of the Han characters of all the library's texts that
    // its 常用字3500 holds, and of one text. Measured on the texts the build
    // makes (五笔86: 94.8 % of all, 88.9 % in 蜀道难 the least; 仓颉: 96.0 %,
    // 92.3 % in 蜀道難), a little below, so that only a change for the worse fails.
    QTest::addColumn<double>("allTexts");
    QTest::addColumn<double>("eachText");
    QTest::newRow("五笔86") << kWubi << 0.94 << 0.88;
    QTest::newRow("仓颉") << kCangjie << 0.95 << 0.92;
}

void tst_BundledTexts::textsAreMostlyTypable()
{
    QFETCH(QString, library);
    QFETCH(double, allTexts);
    QFETCH(double, eachText);
    const QSet<uint> common = setCharacters(library, QStringLiteral("常用字3500"));
    QCOMPARE(int(common.size()), 3500);
    Typable all;
    QStringList report;
    for (const QString &file : textFiles(library)) {
        const Typable one = typable(readText(library, file), common);
        report << QStringLiteral("%1 %2/%3 = %4%").arg(file).arg(one.inSet).arg(one.han).arg(100 * one.share(), 0, 'f', 1);
        QVERIFY2(one.han > 0, qPrintable(file + QStringLiteral(" has no Han character")));
        QVERIFY2(one.share() >= eachText, qPrintable(report.last()));
        all.han += one.han;
        all.inSet += one.inSet;
    }
    qInfo().noquote() << library << QStringLiteral("常用字3500: %1/%2 = %3%").arg(all.inSet).arg(all.han).arg(100 * all.share(), 0, 'f', 2);
    qInfo().noquote() << report.join(QStringLiteral("; "));
    QVERIFY2(all.share() >= allTexts, qPrintable(QString::number(all.share())));
}

void tst_BundledTexts::simplifiedTextsHoldNoTraditionalForm_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : textFiles(kWubi))
        QTest::newRow(qPrintable(file)) << file;
}

// OpenCC's t2s reads each character in its context (桑乾 is 桑干, 乾坤 stays):
// what it would change in a text of the simplified library is a traditional
// form the fortune files wrote, such as 墻, 麽 or 踰.
void tst_BundledTexts::simplifiedTextsHoldNoTraditionalForm()
{
    if (QStringLiteral(KERUDO_TEST_OPENCC).isEmpty())
        QSKIP("OpenCC runs on the build machine only");
    QFETCH(QString, file);
    const QString text = readText(kWubi, file);
    QVERIFY(!text.isEmpty());
    QProcess opencc;
    opencc.start(QStringLiteral(KERUDO_TEST_OPENCC), {QStringLiteral("-c"), QStringLiteral(KERUDO_TEST_OPENCC_T2S)});
    opencc.write(text.toUtf8());
    opencc.closeWriteChannel();
    QVERIFY2(opencc.waitForFinished(60000) && opencc.exitCode() == 0, qPrintable(opencc.errorString()));
    const QVector<uint> before = text.toUcs4();
    const QVector<uint> after = QString::fromUtf8(opencc.readAllStandardOutput()).toUcs4();
    QCOMPARE(after.size(), before.size());
    QStringList changed;
    for (int i = 0; i < before.size(); ++i) {
        if (before.at(i) != after.at(i))
            changed << QString::fromUcs4(&before.at(i), 1) + QStringLiteral("→") + QString::fromUcs4(&after.at(i), 1);
    }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char(' '))));
}

QTEST_GUILESS_MAIN(tst_BundledTexts)
#include "tst_bundledtexts.moc"
