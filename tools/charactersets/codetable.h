#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace CharacterSets {

// Everything a table says about one character or word: its codes in the
// order the table lists them, and how often it is typed.
struct CodedEntry
{
    QString text;
    QStringList codes;
    // The highest weight of its lines: Rime and ibus-table give one a line,
    // and the full code's line is not always the heaviest.
    double weight = 0;

    // Characters, not UTF-16 units: 𠀀 is one.
    int length() const;
};

struct LineProblem
{
    qint64 line = 0;
    QString reason;
};

// An input method's table as entries in the order they first appear, each
// text once however many lines it has.
class CodeTable final
{
public:
    void add(const QString &text, const QString &code, double weight);

    const QVector<CodedEntry> &entries() const { return all; }
    const CodedEntry *find(const QString &text) const;
    bool isEmpty() const { return all.isEmpty(); }

    // The table without the codes that start with one of these, and without
    // entries left with no code: tables list codes that are no codes of the
    // method itself, such as Wubi's learning key z.
    CodeTable withoutCodesStartingWith(const QStringList &prefixes) const;

    // What the table's own header says about its licence, if anything.
    QString licence;

private:
    QVector<CodedEntry> all;
    QHash<QString, int> indexOf;
};

} // namespace CharacterSets
