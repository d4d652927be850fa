#include "library/textfile.h"

#include "library/strictutf8.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// Line ends stay; a tab reads as a blank; every other control character,
// NUL among them, would show as nothing or as a box.
bool isDropped(QChar c)
{
    return c.category() == QChar::Other_Control && c != QLatin1Char('\n') && c != QLatin1Char('\t');
}

} // namespace

QString TextFile::nameOf(const QString &fileName)
{
    if (!fileName.endsWith(suffix) || fileName.size() == suffix.size())
        return {};
    return fileName.chopped(suffix.size());
}

TextFile TextFile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        TextFile text;
        text.addProblem(0, QCoreApplication::translate("TextFile", "无法读取：%1").arg(file.errorString()));
        return text;
    }
    return read(file);
}

TextFile TextFile::read(QIODevice &device)
{
    TextFile result;
    QByteArray bytes = device.read(maxBytes);
    if (!device.atEnd()) {
        result.addProblem(0, QCoreApplication::translate("TextFile", "文章太长：只练习前 %1 MB").arg(maxBytes >> 20));
        // A character cut in two at the end is no character.
        const int lastLine = bytes.lastIndexOf('\n');
        if (lastLine > 0)
            bytes.truncate(lastLine + 1);
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // UTF-8 never gives more UTF-16 units than it has bytes, so the appends below need no
    // reallocation.
    result.m_text.reserve(bytes.size());
    int number = 0;
    int start = 0;
    QString line;
    while (start < bytes.size()) {
        ++number;
        int end = bytes.indexOf('\n', start);
        if (end < 0)
            end = int(bytes.size());
        // A '\r' before the line end is left out: "ab\r\n" has end 3 and length 2. The end > start
        // test keeps an empty first line from reading index -1.
        const int length = end > start && bytes.at(end - 1) == '\r' ? end - start - 1 : end - start;
        const bool ended = end < bytes.size();
        if (!decodeStrictUtf8(QByteArray::fromRawData(bytes.constData() + start, length), &line)) {
            result.addProblem(number, QCoreApplication::translate("TextFile", "不是 UTF-8 文本"));
        } else {
            bool dropped = false;
            for (QChar c : qAsConst(line)) {
                if (isDropped(c)) {
                    dropped = true;
                    continue;
                }
                result.m_text.append(c == QLatin1Char('\t') ? QLatin1Char(' ') : c);
            }
            if (dropped)
                result.addProblem(number, QCoreApplication::translate("TextFile", "含有控制字符，已略去"));
        }
        // Also after a line that was left out, so line numbers in the text still match the file's.
        if (ended)
            result.m_text.append(QLatin1Char('\n'));
        start = end + 1;
    }
    if (result.m_text.trimmed().isEmpty() && result.m_problemCount == 0)
        result.addProblem(0, QCoreApplication::translate("TextFile", "文章是空的"));
    result.m_text.squeeze();
    return result;
}

void TextFile::addProblem(int line, const QString &reason)
{
    // Counts every problem, though the list stops at maxProblemsKept, so the count can exceed the
    // list's size.
    ++m_problemCount;
    if (m_problems.size() < CharacterSet::maxProblemsKept)
        m_problems.append({line, reason});
}
