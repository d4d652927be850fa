#include "practice/practicecontroller.h"

// Running text as review: the segment of the library's texts that holds the
// most characters due today and of the weak entries.

#include "library/itemname.h"
#include "library/textfile.h"
#include "practice/recordsets.h"
#include "practice/reviewsegment.h"

#include <QSet>

bool PracticeController::openReviewSegment()
{
    // The characters of the entries due and of the weak ones.
    QSet<QString> characters;
    const RecordSets sets = recordSets();
    for (const QStringList &items : {sets.review(), sets.weakEntries()}) {
        for (const QString &item : items) {
            if (!ItemName::isEntry(item))
                continue;
            const QString entry = ItemName::radicalOf(item);
            for (int i = 0; i < entry.size(); ++i) {
                const int length = entry.at(i).isHighSurrogate() && i + 1 < entry.size() ? 2 : 1;
                characters.insert(entry.mid(i, length));
                i += length - 1;
            }
        }
    }
    QVector<ReviewSegment::Text> texts;
    for (const QString &set : m_library.setNames()) {
        if (m_library.isText(set))
            texts.append({set, TextFile::read(m_library.textPath(set)).text()});
    }
    const int length = m_settings.texts.segmentLength > 0 ? m_settings.texts.segmentLength
                                                          : TextPracticeSettings::defaultSegmentLength;
    const ReviewSegment::Choice choice = ReviewSegment::best(texts, characters, length);
    if (choice.name.isEmpty()) {
        emit textProblem(tr("没有哪段文章含有今天要复习的字或薄弱字词。"));
        return false;
    }
    m_settings.progress.practisedSet = choice.name;
    saveSettings();
    emit libraryEntered();
    leaveText();
    openText(choice.name, choice.offset);
    return true;
}
