#include "practice/pastedtext.h"

#include "library/portablename.h"
#include "library/textfile.h"

#include <QCoreApplication>

namespace {

constexpr int kLongestName = 100;

QString tr(const char *text)
{
    return QCoreApplication::translate("PastedText", text);
}

// Letters of any script: what an input method types.
bool hasLetter(const QString &text)
{
    for (const QChar c : text) {
        if (c.isLetter() || c.isHighSurrogate())
            return true;
    }
    return false;
}

} // namespace

PastedText PastedText::of(const QString &clipboard, bool hasText)
{
    PastedText pasted;
    if (!hasText || clipboard.trimmed().isEmpty()) {
        pasted.m_problem = Problem::NoText;
        return pasted;
    }
    QString text;
    text.reserve(clipboard.size() + 1);
    for (int i = 0; i < clipboard.size(); ++i) {
        const QChar c = clipboard.at(i);
        if (c == QLatin1Char('\r')) {
            // CRLF and a lone CR both end a line.
            if (i + 1 < clipboard.size() && clipboard.at(i + 1) == QLatin1Char('\n'))
                continue;
            text += QLatin1Char('\n');
        } else if (c == QLatin1Char('\n')) {
            text += c;
        } else if (c == QLatin1Char('\t')) {
            text += QLatin1Char(' ');
        } else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
                   || c.category() == QChar::Other_NotAssigned || c == QChar::ReplacementCharacter) {
            continue;
        } else if (c.isHighSurrogate() && (i + 1 >= clipboard.size() || !clipboard.at(i + 1).isLowSurrogate())) {
            continue; // half a pair
        } else if (c.isLowSurrogate() && (i == 0 || !clipboard.at(i - 1).isHighSurrogate())) {
            continue;
        } else {
            text += c;
        }
    }
    if (!hasLetter(text)) {
        pasted.m_problem = Problem::NothingToType;
        return pasted;
    }
    // As much as a text file holds, cut at its last whole line.
    if (text.toUtf8().size() > TextFile::maxBytes) {
        QByteArray bytes = text.toUtf8().left(int(TextFile::maxBytes));
        const int lastLine = bytes.lastIndexOf('\n');
        bytes.truncate(lastLine > 0 ? lastLine + 1 : int(bytes.size()));
        text = QString::fromUtf8(bytes);
        // A character cut in half decodes as a replacement: it goes.
        text.remove(QChar::ReplacementCharacter);
        pasted.m_problem = Problem::TooLong;
    }
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    pasted.m_text = text;
    return pasted;
}

QString PastedText::defaultName(const QDateTime &when)
{
    return tr("粘贴 %1").arg(when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")));
}

QString PastedText::nameProblem(const QString &name)
{
    if (name.trimmed().isEmpty())
        return tr("文章的名字不能为空。");
    if (name != name.trimmed() || name.startsWith(QLatin1Char('.')))
        return tr("文章的名字不能以空格或点开头，也不能以空格结尾。");
    if (name.size() > kLongestName)
        return tr("文章的名字最多 %1 个字。").arg(kLongestName);
    if (!PortableName::forbiddenCharacterIn(name).isNull())
        return tr("文章的名字不能含有 / \\ | < > \" : * ? 或控制字符。");
    if (name.endsWith(QLatin1Char('.')))
        return tr("文章的名字不能以点结尾。");
    // Refused on Linux too: the library may be copied to Windows.
    if (PortableName::isDeviceName(name))
        return tr("“%1”是 Windows 留给设备的名字，不能用作文章的名字。").arg(name);
    return {};
}
