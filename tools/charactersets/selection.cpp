#include "charactersets/selection.h"

#include "charactersets/frequencylist.h"
#include "charactersets/gb2312.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace CharacterSets {

namespace {

    bool hasKind(const CodedEntry &entry, const Selection &selection)
    {
        switch (selection.kind) {
        case Selection::Kind::Any:
            return true;
        case Selection::Kind::Characters:
            return entry.length() == 1;
        case Selection::Kind::Words:
            return selection.wordLength > 0 ? entry.length() == selection.wordLength : entry.length() >= 2;
        }
        return false;
    }

    QVector<const CodedEntry *> candidates(const CodeTable &table, const Selection &selection, Choice *choice)
    {
        const QSet<QString> except(selection.except.cbegin(), selection.except.cend());
        QVector<const CodedEntry *> found;
        const auto consider = [&](const CodedEntry &entry) {
            if (!hasKind(entry, selection) || except.contains(entry.text))
                return;
            if (selection.gb2312Only && !isGb2312Text(entry.text)) {
                if (!selection.only.isEmpty())
                    choice->outsideGb2312.append(entry.text);
                return;
            }
            found.append(&entry);
        };
        if (selection.only.isEmpty()) {
            for (const CodedEntry &entry : table.entries())
                consider(entry);
            return found;
        }
        for (const QString &text : selection.only) {
            if (const CodedEntry *entry = table.find(text))
                consider(*entry);
            else
                choice->missing.append(text);
        }
        return found;
    }

    int longest(const QStringList &codes)
    {
        int length = 0;
        for (const QString &code : codes)
            length = std::max(length, int(code.size()));
        return length;
    }

    // The code of that length that is shorter than the entry's full code.
    QString shortCode(const CodedEntry &entry, int length)
    {
        if (longest(entry.codes) <= length)
            return {};
        for (const QString &code : entry.codes) {
            if (code.size() == length)
                return code;
        }
        return {};
    }

    // Keeps the heaviest entry of each short code, in the order of the codes,
    // as tables of short codes list them.
    QVector<const CodedEntry *> withShortCodes(const QVector<const CodedEntry *> &entries, int length)
    {
        QMap<QString, int> slotOf;
        QVector<const CodedEntry *> kept;
        for (const CodedEntry *entry : entries) {
            const QString code = shortCode(*entry, length);
            if (code.isEmpty())
                continue;
            const auto slot = slotOf.constFind(code);
            if (slot == slotOf.constEnd()) {
                slotOf.insert(code, kept.size());
                kept.append(entry);
            } else if (entry->weight > kept.at(*slot)->weight) {
                kept[*slot] = entry;
            }
        }
        QVector<const CodedEntry *> byCode;
        for (const int slot : std::as_const(slotOf))
            byCode.append(kept.at(slot));
        return byCode;
    }

    QStringList orderedCodes(const CodedEntry &entry, const Selection &selection)
    {
        QStringList codes = entry.codes;
        if (selection.longestCodeFirst)
            std::stable_sort(codes.begin(), codes.end(),
                [](const QString &a, const QString &b) { return a.size() > b.size(); });
        if (selection.shortCodeLength > 0) {
            const QString code = shortCode(entry, selection.shortCodeLength);
            codes.removeOne(code);
            codes.prepend(code);
        }
        return codes;
    }

} // namespace

Choice choose(const CodeTable &table, const Selection &selection, const FrequencyList *frequencies)
{
    Choice choice;
    QVector<const CodedEntry *> entries = candidates(table, selection, &choice);
    if (selection.shortCodeLength > 0)
        entries = withShortCodes(entries, selection.shortCodeLength);

    if (selection.top > 0) {
        QHash<const CodedEntry *, double> weight;
        for (const CodedEntry *entry : std::as_const(entries))
            weight.insert(entry, frequencies ? frequencies->of(entry->text) : entry->weight);
        std::stable_sort(entries.begin(), entries.end(),
            [&weight](const CodedEntry *a, const CodedEntry *b) { return weight.value(a) > weight.value(b); });
        if (entries.size() > selection.top)
            entries.resize(selection.top);
    }

    choice.entries.reserve(entries.size());
    for (const CodedEntry *entry : std::as_const(entries))
        choice.entries.append({entry->text, orderedCodes(*entry, selection)});
    return choice;
}

} // namespace CharacterSets
