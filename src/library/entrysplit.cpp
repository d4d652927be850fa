#include "library/entrysplit.h"

QStringList EntrySplit::charactersOf(const QString &text)
{
    QStringList characters;
    for (int i = 0; i < text.size(); ++i) {
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        characters << text.mid(i, length);
        i += length - 1;
    }
    return characters;
}

EntrySplit EntrySplit::of(const SplitTable &table, const QString &text, const QString &code)
{
    EntrySplit result;
    result.entry = text;
    result.code = table.ofWord(text);
    if (!result.code.isKnown() || code.isEmpty())
        result.state = State::Unknown;
    else if (result.code.code() != code)
        result.state = State::OtherCode;
    else
        result.state = State::Known;
    if (!result.isKnown()) {
        result.code = {};
        return result;
    }
    for (const QString &character : charactersOf(text))
        result.characters.append({character, table.of(character)});
    return result;
}
