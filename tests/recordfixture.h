#pragma once

#include "record/answerrecord.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>

// A temporary folder for record files, and answers that differ only where a
// test wants them to.
class RecordFixture
{
public:
    QString path(const QString &name = QStringLiteral("CONFIG/record.sqlite")) const { return dir.filePath(name); }

    static Answer answer(const QString &item, Answer::Kind kind, int reactionMs, const QDateTime &when,
                         const QString &typed = QString(), const QString &library = QStringLiteral("五笔86"))
    {
        Answer a;
        a.when = when;
        a.library = library;
        a.set = QStringLiteral("全部字根");
        a.item = item;
        a.expected = item.left(item.at(0).isHighSurrogate() ? 2 : 1);
        a.typed = typed.isNull() ? (kind == Answer::Kind::Wrong ? QStringLiteral("?") : a.expected) : typed;
        a.kind = kind;
        a.reactionMs = reactionMs;
        return a;
    }

private:
    QTemporaryDir dir;
};
