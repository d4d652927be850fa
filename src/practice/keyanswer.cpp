#include "practice/keyanswer.h"

#include <QVector>

#include <algorithm>

std::optional<QString> answerOfKey(const QString &typed)
{
    // By code point: a character beyond the Basic Multilingual Plane arrives
    // as two halves that are not printable on their own. Some platforms give
    // the arrow and function keys a private-use character, which is not
    // printable either.
    const auto characters = typed.toUcs4();
    const bool printable = !characters.isEmpty()
        && std::all_of(characters.cbegin(), characters.cend(), [](uint character) { return QChar::isPrint(character); });
    if (!printable)
        return std::nullopt;
    return typed;
}

std::optional<QString> answerOfCommit(const QString &commit)
{
    if (commit.isEmpty())
        return std::nullopt;
    return commit;
}
