#include "practice/splittexts.h"

#include "library/radicallibrary.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace SplitTexts {

namespace {

QString tr(const char *source)
{
    return QCoreApplication::translate("SplitTexts", source);
}

// The red of the hint, for the radicals that give a word's code.
const QString kCodeColour = QStringLiteral("#e02020");
const QString kSeparator = QStringLiteral("&nbsp; · &nbsp;");

QString key(QChar key)
{
    return QString(key).toUpper();
}

// How many of a word's code keys come from each of its characters: always
// the first ones of that character's split.
QVector<int> keysTakenFrom(const EntrySplit &split)
{
    QVector<int> taken(split.characters.size(), 0);
    for (const Split::Part &part : split.code.parts) {
        if (part.character >= 0 && part.character < taken.size())
            ++taken[part.character];
    }
    return taken;
}

// The height of a radical's picture in the line: its ink fills only part of
// the picture, which would be hard to make out at the height of the text.
constexpr int kPictureHeight = 30;

// A radical named by a character is shown as that character; one named by
// a word (高头, 左框) is drawn only in its picture, shown before the name.
QString shownRadical(const Split::Part &part, const QString &pictureFolder)
{
    const QString name = part.radical.toHtmlEscaped();
    if (part.radical.toUcs4().size() <= 1 || pictureFolder.isEmpty())
        return name;
    const QString path = RadicalLibrary::picturePath(pictureFolder, QString(part.key) + part.radical + QStringLiteral(".png"));
    if (path.isEmpty() || !QFileInfo::exists(path))
        return name;
    return QStringLiteral("<img src=\"%1\" height=\"%2\" align=\"middle\"> %3")
        .arg(QUrl::fromLocalFile(path).toString().toHtmlEscaped())
        .arg(kPictureHeight)
        .arg(name);
}

// One character's split; the first `marked` radicals give the word's code.
QString shownCharacter(const Split &split, int marked, const QString &pictureFolder)
{
    QStringList parts;
    for (int i = 0; i < split.parts.size(); ++i) {
        const Split::Part &part = split.parts.at(i);
        const QString text = shownRadical(part, pictureFolder) + QStringLiteral(" <b>") + key(part.key)
            + QStringLiteral("</b>");
        parts << (i < marked ? QStringLiteral("<span style=\"color:%1\">%2</span>").arg(kCodeColour, text) : text);
    }
    if (!split.identificationKey.isNull())
        parts << tr("识别码") + QStringLiteral(" <b>") + key(split.identificationKey) + QStringLiteral("</b>");
    return parts.join(kSeparator);
}

QString spokenCharacter(const Split &split)
{
    QStringList parts;
    for (const Split::Part &part : split.parts)
        parts << part.radical + QStringLiteral("，") + key(part.key);
    if (!split.identificationKey.isNull())
        parts << tr("识别码 %1").arg(key(split.identificationKey));
    return parts.join(QStringLiteral("；"));
}

} // namespace

QString unknown(bool word)
{
    return word ? tr("这个词还没有核对过的拆分") : tr("这个字还没有核对过的拆分");
}

QString otherCode()
{
    return tr("这个编码不按拆分取码");
}

QString shown(const EntrySplit &split, const QString &pictureFolder)
{
    switch (split.state) {
    case EntrySplit::State::Unknown:
        return unknown(EntrySplit::charactersOf(split.entry).size() > 1).toHtmlEscaped();
    case EntrySplit::State::OtherCode:
        return otherCode().toHtmlEscaped();
    case EntrySplit::State::Known:
        break;
    }
    if (!split.isWord())
        return shownCharacter(split.code, 0, pictureFolder);
    const QVector<int> taken = keysTakenFrom(split);
    QStringList characters;
    for (int i = 0; i < split.characters.size(); ++i) {
        const EntrySplit::Character &character = split.characters.at(i);
        const QString parts = character.split.isKnown() ? shownCharacter(character.split, taken.at(i), pictureFolder)
                                                        : tr("未核对").toHtmlEscaped();
        characters << character.text.toHtmlEscaped() + QStringLiteral("：") + parts;
    }
    return characters.join(QStringLiteral("<br>"));
}

QString spoken(const EntrySplit &split)
{
    switch (split.state) {
    case EntrySplit::State::Unknown:
        return split.entry + QStringLiteral("：") + unknown(EntrySplit::charactersOf(split.entry).size() > 1);
    case EntrySplit::State::OtherCode:
        return split.entry + QStringLiteral("：") + otherCode();
    case EntrySplit::State::Known:
        break;
    }
    if (!split.isWord())
        return split.entry + QStringLiteral("：") + spokenCharacter(split.code);
    QStringList parts;
    for (const Split::Part &part : split.code.parts)
        parts << part.radical + QStringLiteral("，") + key(part.key);
    QStringList sentences{tr("%1的编码取自：%2").arg(split.entry, parts.join(QStringLiteral("；")))};
    for (const EntrySplit::Character &character : split.characters) {
        sentences << character.text + QStringLiteral("：")
                + (character.split.isKnown() ? spokenCharacter(character.split) : tr("未核对"));
    }
    return sentences.join(QStringLiteral("。"));
}

} // namespace SplitTexts
