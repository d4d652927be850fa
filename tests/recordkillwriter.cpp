// Adds answers to the record of its working folder until it is killed. It
// prints "opened" once the record is open, then "added N" after answer N has
// been committed. Answer N is N seconds after a fixed start, so the test can
// tell from the record which answers it holds.

#include "record/answerrecord.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    AnswerRecord record;
    switch (record.open(AnswerRecord::defaultPath())) {
    case AnswerRecord::OpenResult::Opened:
        std::puts("opened");
        break;
    case AnswerRecord::OpenResult::MovedAside:
        std::puts("moved aside");
        return 1;
    case AnswerRecord::OpenResult::Unwritable:
        std::puts("unwritable");
        return 1;
    case AnswerRecord::OpenResult::FromNewerRelease:
        std::puts("from a newer release");
        return 1;
    }
    std::fflush(stdout);

    QSqlQuery count(record.database());
    if (!count.exec(QStringLiteral("SELECT count(*) FROM answer")) || !count.next())
        return 1;
    const QDateTime start(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    const QStringList items{QStringLiteral("g王.png"), QStringLiteral("f土.png"), QStringLiteral("𠂉.png")};
    for (qint64 n = count.value(0).toLongLong();; ++n) {
        count.finish();
        Answer answer;
        answer.when = start.addSecs(n);
        answer.library = QStringLiteral("五笔86");
        answer.set = QStringLiteral("全部字根");
        answer.item = items[int(n % items.size())];
        answer.expected = answer.item.left(1);
        answer.kind = Answer::Kind(n % 3);
        answer.typed = answer.kind == Answer::Kind::Wrong ? QStringLiteral("x") : answer.expected;
        answer.reactionMs = n % 5 == 0 ? -1 : int(n % 3000);
        if (!record.add(answer)) {
            std::puts("failed");
            return 1;
        }
        std::printf("added %lld\n", n);
        std::fflush(stdout);
    }
}
