#pragma once

#include <QString>
#include <QVector>

class RadicalMapLayout;

// A code shown on the map: the key each of its characters is typed with, in
// the code's order, so that every key can show where in the code it comes.
class CodeHighlight final
{
public:
    CodeHighlight() = default;
    CodeHighlight(const RadicalMapLayout &layout, const QString &code);

    const QString &code() const { return typed; }
    bool isEmpty() const { return typed.isEmpty(); }
    // One key index per character of the code; -1 where the map has no key
    // for it.
    const QVector<int> &keys() const { return codeKeys; }
    // Where key comes in the code, counted from 1: "rqyy" puts y at 3 and 4.
    QVector<int> positionsOf(int key) const;

    bool operator==(const CodeHighlight &other) const { return typed == other.typed && codeKeys == other.codeKeys; }
    bool operator!=(const CodeHighlight &other) const { return !(*this == other); }

private:
    QString typed;
    QVector<int> codeKeys;
};
