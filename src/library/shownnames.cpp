/*
 * Turns a stored name into the text to show: a table match gives the translation of its source
 * text, and any other name comes back unchanged, save that a text file's name gets a caption.
 * Nothing is kept between calls, so each answer follows the translators installed at that moment.
 */
#include "library/shownnames.h"

#include "library/librarycatalogue.h"
#include "library/programsets.h"
#include "library/radicallibrary.h"
#include "library/textfile.h"
#include "settings/settings.h"

#include <QCoreApplication>

namespace ShownNames {

namespace {

// Names and their source texts, alike in simplified Chinese.
struct Known
{
    const QString &stored;
    // Only marked for translation in the tables; translate() looks it up on each call, under the
    // same context.
    const char *source;
};

} // namespace

QString set(const QString &storedName)
{
    const Known known[] = {
        {RadicalLibrary::allRadicals, QT_TRANSLATE_NOOP("ShownNames", "全部字根")},
        {ProgramSets::review, QT_TRANSLATE_NOOP("ShownNames", "今日复习")},
        {ProgramSets::weakRadicals, QT_TRANSLATE_NOOP("ShownNames", "薄弱字根")},
        {ProgramSets::weakEntries, QT_TRANSLATE_NOOP("ShownNames", "薄弱字词")},
        {ProgramSets::wrongCollection, QT_TRANSLATE_NOOP("ShownNames", "错字收集")},
        {ProgramSets::missedWays, QT_TRANSLATE_NOOP("ShownNames", "可省键词")},
        {ProgramSets::savedProgress, QT_TRANSLATE_NOOP("ShownNames", "上次进度")},
    };
    for (const Known &each : known)
        if (each.stored == storedName)
            return QCoreApplication::translate("ShownNames", each.source);
    // Asked after the table: "静夜思.text" gives 静夜思, shown as 文章：静夜思 where no translation applies; a
    // name without the suffix gives an empty string and falls through.
    const QString text = TextFile::nameOf(storedName);
    if (!text.isEmpty())
        return QCoreApplication::translate("ShownNames", "文章：%1").arg(text);
    return storedName;
}

QString library(const QString &storedName, bool own)
{
    if (own)
        return storedName;
    const Known known[] = {
        {Settings::defaultLibrary, QT_TRANSLATE_NOOP("ShownNames", "五笔86")},
        {LibraryCatalogue::legacySuccessor, QT_TRANSLATE_NOOP("ShownNames", "仓颉")},
    };
    for (const Known &each : known)
        if (each.stored == storedName)
            return QCoreApplication::translate("ShownNames", each.source);
    return storedName;
}

} // namespace ShownNames
