/*
 * Turns the text of a practice set into entries that can be looked up by their text. The path
 * overload opens the file and hands it to the device overload, which cuts the input into lines of
 * bounded length for addLine. A line that is neither blank nor a comment ends there as one
 * complete entry or one problem.
 */
#include "library/characterset.h"

#include "library/strictutf8.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace {

QString lineTooLong()
{
    return QCoreApplication::translate("CharacterSet", "行太长");
}

} // namespace

CharacterSet CharacterSet::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        CharacterSet set;
        set.addProblem(0, QCoreApplication::translate("CharacterSet", "无法读取：%1").arg(file.errorString()));
        return set;
    }
    return read(file);
}

CharacterSet CharacterSet::read(QIODevice &device)
{
    CharacterSet set;
    int number = 0;
    QByteArray line;
    while (!device.atEnd()) {
        ++number;
        // One byte over the limit leaves room for the newline: 4096 bytes and '\n' still fit. A
        // chunk without a newline while input remains is an overlong line.
        line = device.readLine(maxLineBytes + 1);
        if (!line.endsWith('\n') && !device.atEnd()) {
            // Skip the rest of the line without holding it.
            while (!device.atEnd() && !device.readLine(maxLineBytes + 1).endsWith('\n')) {
            }
            set.addProblem(number, lineTooLong());
            continue;
        }
        // The mark has to go before addLine, or it would hide a leading '#' or join the first
        // entry's text.
        if (number == 1 && line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3);
        set.addLine(line, number);
    }
    return set;
}

void CharacterSet::addLine(const QByteArray &bytes, int number)
{
    QByteArray line = bytes;
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    if (line.trimmed().isEmpty() || line.startsWith('#'))
        return;
    if (line.contains('\0')) {
        addProblem(number, QCoreApplication::translate("CharacterSet", "含有 NUL 字符"));
        return;
    }
    QString text;
    if (!decodeStrictUtf8(line, &text)) {
        addProblem(number, QCoreApplication::translate("CharacterSet", "不是 UTF-8 文本"));
        return;
    }
    const int tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0) {
        addProblem(number, QCoreApplication::translate("CharacterSet", "缺少制表符"));
        return;
    }
    Entry entry;
    entry.text = text.left(tab).trimmed();
    entry.line = number;
    if (entry.text.isEmpty() || entry.text.contains(QLatin1Char('|')) || entry.text.contains(QLatin1Char('/'))) {
        addProblem(number, QCoreApplication::translate("CharacterSet", "字词为空或含有 | 或 /"));
        return;
    }
    // The first line for a text wins; the codes of a later one are not merged into it.
    if (m_index.contains(entry.text)) {
        addProblem(number, QCoreApplication::translate("CharacterSet", "重复的字词：%1").arg(entry.text));
        return;
    }
    QString codeText = text.mid(tab + 1);
    codeText.replace(QLatin1Char('\t'), QLatin1Char(' '));
    const QStringList codes = codeText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (codes.isEmpty()) {
        addProblem(number, QCoreApplication::translate("CharacterSet", "编码为空"));
        return;
    }
    // One untypable code drops the whole line, even after good ones, as nothing is stored until
    // the loop is through.
    for (const QString &code : codes) {
        if (!isTypableCode(code)) {
            addProblem(number, QCoreApplication::translate("CharacterSet", "编码含有不能用键输入的字符：%1").arg(code));
            return;
        }
        if (!entry.codes.contains(code))
            entry.codes.append(code);
    }
    // The size before the append is the new entry's place, and its text must be read before the
    // entry is moved from.
    m_index.insert(entry.text, int(m_entries.size()));
    m_entries.append(std::move(entry));
}

void CharacterSet::addProblem(int line, const QString &reason)
{
    ++m_problemCount;
    // The count runs on when the list is full: 150 bad lines give a count of 150 and 100 kept
    // problems.
    if (m_problems.size() < maxProblemsKept)
        m_problems.append({line, reason});
}

// The pointer leads into m_entries, so it holds only while this set lives and stays unchanged.
const CharacterSet::Entry *CharacterSet::find(const QString &text) const
{
    const auto found = m_index.constFind(text);
    return found == m_index.cend() ? nullptr : &m_entries.at(*found);
}

bool CharacterSet::isTypableCode(const QString &code)
{
    return !code.isEmpty() && std::all_of(code.cbegin(), code.cend(), [](QChar c) {
        return c.unicode() > 0x20 && c.unicode() < 0x7f;
    });
}
