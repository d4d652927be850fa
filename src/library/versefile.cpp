/*
 * Reads key and verse pairs into a hash under lower-case keys, so lookups ignore case; where a key
 * comes twice, the later line wins.
 */
#include "library/versefile.h"

#include "library/strictutf8.h"

#include <QFile>

VerseFile VerseFile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return read(file);
}

VerseFile VerseFile::read(QIODevice &device)
{
    VerseFile verses;
    while (!device.atEnd()) {
        QByteArray line = device.readLine(4096);
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith('#') || line.trimmed().isEmpty())
            continue;
        QString text;
        if (!decodeStrictUtf8(line, &text))
            continue;
        // Without a tab this is -1, and left() and mid() both give the whole line; the tab > 0
        // test below then rejects it.
        const int tab = text.indexOf(QLatin1Char('\t'));
        const QString key = text.left(tab).trimmed().toLower();
        const QString verse = text.mid(tab + 1).trimmed();
        if (tab > 0 && !key.isEmpty() && !verse.isEmpty())
            verses.m_verses.insert(key, verse);
    }
    return verses;
}

QString VerseFile::shownVerse(const QString &key) const
{
    const QString verse = verseOf(key);
    return verse.isEmpty() ? QString() : key.toUpper() + QLatin1Char(' ') + verse;
}
