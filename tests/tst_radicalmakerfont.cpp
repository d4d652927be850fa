// Font files as the maker loads them: a collection's faces taken out one
// by one, so that every font engine (Windows' too) loads them from memory.

#include "radicalmaker/fontcollection.h"
#include "radicalmaker/radicalfont.h"

#include <QPainterPath>
#include <QtTest>

using namespace RadicalMaker;

namespace {

QByteArray fileContent(const QString &path)
{
    // A file that cannot be opened gives the same empty array as an empty file, so callers have to
    // check the content.
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

// The collection with one value of its header or of its first face's
// table directory overwritten.
QByteArray withValueAt(QByteArray data, int offset, quint32 value)
{
    // The array came in by value and data() detaches it, so the caller's collection stays as it
    // was. The four bytes from offset on must lie inside the array; nothing here checks that.
    qToBigEndian<quint32>(value, data.data() + offset);
    return data;
}

} // namespace

// The font is read once in initTestCase; the tests then take faces out of it whole, damaged or
// through a path on disk.
class tst_RadicalMakerFont : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void facesOfACollection_data();
    void facesOfACollection();
    void brokenCollections_data();
    void brokenCollections();
    void fromFileTakesTheFirstFace_data();
    void fromFileTakesTheFirstFace();
    void fromFileNamesWhatItCannotRead_data();
    void fromFileNamesWhatItCannotRead();

private:
    // Filled by initTestCase and only read afterwards. Rows that need damaged data work on copies,
    // so each test sees the same font.
    QByteArray collection;
};

void tst_RadicalMakerFont::initTestCase()
{
    collection = fileContent(QStringLiteral(KERUDO_TEST_FONT));
    // When this fails QtTest runs none of the tests, which matters because brokenCollections_data
    // reads the header at fixed offsets without checking the size.
    QVERIFY2(FontCollection::isCollection(collection), KERUDO_TEST_FONT);
}

void tst_RadicalMakerFont::facesOfACollection_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("family");
    QTest::newRow("first face") << 0 << QStringLiteral("WenQuanYi Micro Hei");
    QTest::newRow("second face") << 1 << QStringLiteral("WenQuanYi Micro Hei Mono");
}

void tst_RadicalMakerFont::facesOfACollection()
{
    QFETCH(int, index);
    QFETCH(QString, family);

    const QByteArray face = FontCollection::face(collection, index);
    QVERIFY(!face.isEmpty());
    // A face must come out as a font of its own; still being a collection would mean the data was
    // handed back unsplit.
    QVERIFY(!FontCollection::isCollection(face));
    const QRawFont font(face, 100);
    QVERIFY(font.isValid());
    QCOMPARE(font.familyName(), family);
    // Its outlines came along: a glyph of it has ink.
    const QVector<quint32> glyphs = font.glyphIndexesForString(QStringLiteral("字"));
    QCOMPARE(glyphs.size(), 1);
    // Glyph 0 stands for a missing character and may have an outline too, often a box, so the
    // width check below proves something only after this one.
    QVERIFY(glyphs.first() != 0);
    QVERIFY(font.pathForGlyph(glyphs.first()).boundingRect().width() > 20);
}

void tst_RadicalMakerFont::brokenCollections_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("index");

    // The header holds the number of faces at byte 8 and the offset of the first face's table
    // directory at byte 12, both big-endian.
    const int faces = int(qFromBigEndian<quint32>(collection.constData() + 8));
    const int firstDirectory = int(qFromBigEndian<quint32>(collection.constData() + 12));
    // The directory starts with 12 bytes of its own; in the first table record, tag and checksum
    // take 8 more. This is therefore where the table's offset is stored, with its length 4 bytes
    // later.
    const int firstTableOffset = firstDirectory + 12 + 8;
    QTest::newRow("no collection") << FontCollection::face(collection, 0) << 0;
    // Faces count from 0, so the number of faces is itself the first index out of range.
    QTest::newRow("a face past the last") << collection << faces;
    QTest::newRow("a negative face") << collection << -1;
    // Ten bytes end in the middle of the face count (bytes 8 to 11), and the fourteen of the next
    // row in the middle of the first face's offset (bytes 12 to 15).
    QTest::newRow("cut inside the header") << collection.left(10) << 0;
    QTest::newRow("cut inside the list of faces") << collection.left(14) << 0;
    // Twenty bytes into the directory the first record has its tag and checksum, but its offset
    // and length are gone.
    QTest::newRow("cut inside the table directory") << collection.left(firstDirectory + 20) << 0;
    QTest::newRow("cut inside the tables") << collection.left(collection.size() / 2) << 0;
    QTest::newRow("a face beyond the end") << withValueAt(collection, 12, quint32(collection.size())) << 0;
    // The offset itself still lies inside the data, but just two bytes follow it, so checking the
    // start of a table is not enough.
    QTest::newRow("a table beyond the end")
        << withValueAt(collection, firstTableOffset, quint32(collection.size() - 2)) << 0;
    // Added up in 32 bits, offset and length would wrap: 1000 + 0xFFFFFFFF gives 999, which looks
    // as if it fitted. The bounds check has to hold without such a sum.
    QTest::newRow("a table as long as can be") << withValueAt(collection, firstTableOffset + 4, 0xFFFFFFFFu) << 0;
}

void tst_RadicalMakerFont::brokenCollections()
{
    QFETCH(QByteArray, data);
    QFETCH(int, index);
    QCOMPARE(FontCollection::face(data, index), QByteArray());
}

void tst_RadicalMakerFont::fromFileTakesTheFirstFace_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("as given") << QStringLiteral(KERUDO_TEST_FONT);
    // On Windows with backslashes, as a learner copies it from Explorer.
    QTest::newRow("in the system's separators") << QDir::toNativeSeparators(QStringLiteral(KERUDO_TEST_FONT));
}

void tst_RadicalMakerFont::fromFileTakesTheFirstFace()
{
    QFETCH(QString, path);
    QString error;
    const QRawFont font = RadicalFont::fromFile(path, &error);
    QVERIFY2(error.isEmpty(), qUtf8Printable(error));
    // The size of 100 plays no part, as just the family names are compared.
    QCOMPARE(font.familyName(), QRawFont(FontCollection::face(collection, 0), 100).familyName());
    QVERIFY(font.supportsCharacter(QChar(0x5B57)));
}

void tst_RadicalMakerFont::fromFileNamesWhatItCannotRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    // Rows with empty content write no file. This one leaves the path missing and the next makes a
    // folder there; both count as unreadable, unlike the last two rows, whose files can be read
    // but not loaded.
    QTest::newRow("missing") << QStringLiteral("none.ttf") << QByteArray() << QStringLiteral("cannot read the font file");
    QTest::newRow("a folder") << QStringLiteral("folder") << QByteArray() << QStringLiteral("cannot read the font file");
    QTest::newRow("no font") << QStringLiteral("table.txt") << QByteArray("a 日\n")
                             << QStringLiteral("is not a font file Qt can load");
    // The length is given because the bytes contain zeros; without it the array would end after
    // "ttcf". The header promises one face but stops at byte 12, where that face's offset should
    // begin.
    QTest::newRow("a broken collection") << QStringLiteral("broken.ttc") << QByteArray("ttcf\0\1\0\0\0\0\0\1", 12)
                                         << QStringLiteral("is not a font file Qt can load");
}

void tst_RadicalMakerFont::fromFileNamesWhatItCannotRead()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    if (name == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(name));
    } else if (!content.isEmpty()) {
        // The file lives only in this block, so it is closed and its buffer written out before
        // fromFile opens the path.
        QFile file(path);
        QVERIFY(file.open(QFile::WriteOnly));
        file.write(content);
    }
    QString problem;
    QVERIFY(!RadicalFont::fromFile(path, &problem).isValid());
    QVERIFY2(problem.contains(error), qUtf8Printable(problem));
    // The path as the system writes it, so that it can be found again.
    QVERIFY2(problem.contains(QDir::toNativeSeparators(path)), qUtf8Printable(problem));
}

// QRawFont needs the platform's font engine, which comes with QGuiApplication, so the guiless main
// would not do here.
QTEST_MAIN(tst_RadicalMakerFont)
#include "tst_radicalmakerfont.moc"
