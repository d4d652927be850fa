#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class AnswerRecord;
class RadicalLibrary;

// The sets the program makes from the record for the library in force, as
// they stand at one moment: 今日复习, 薄弱字根 and 薄弱字词, and how many
// items are due. Reads the record; changes nothing.
class RecordSets final
{
public:
    RecordSets(const AnswerRecord &record, const RadicalLibrary &library, QString libraryName, QDateTime now);

    // The items due now, then the next few never answered: those of
    // 全部字根 first, then of the character sets in the chooser's order.
    QStringList review() const;
    // The same, the newcomers taken from these items alone (a course's
    // stage in force); reviews still come from all the library's.
    QStringList review(const QStringList &newcomersFrom) const;
    // Items the learner began outside the record's answers (可省键词): those
    // never answered as themselves are the first newcomers, whatever the
    // newcomers are taken from, so they come back in a course too.
    void countAsBegun(QStringList items) { m_begun = std::move(items); }
    // Items of the library in force due for review by the end of the local day.
    int dueToday() const;
    QStringList weakRadicals() const;
    // Only entries whose set still holds them: a line the learner removed
    // is no longer practised.
    QStringList weakEntries() const;

private:
    // newcomersFrom: null for the library's order above.
    QStringList chooseReview(const QStringList *newcomersFrom) const;
    // Whether an item of the record is one of the library in force, whose
    // radicals are those of 全部字根.
    std::function<bool(const QString &item)> membership(const QStringList &radicals) const;

    const AnswerRecord &m_record;
    const RadicalLibrary &m_library;
    QString m_libraryName;
    QDateTime m_now;
    QStringList m_begun;
};
