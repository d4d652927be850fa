#include "practice/revir.h"

// What the practice window keeps in the learning record, and what it builds
// from it.

#include "app/appsettings.h"
#include "dialogs/frmmessagebox.h"
#include "record/answerrecord.h"
#include "record/learnermodel.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

AnswerRecord *revir::openRecord()
{
    if (recordOpened)
        return record;
    recordOpened = true;
    record = new AnswerRecord(this);
    if (record->open(recordPath) == AnswerRecord::OpenResult::MovedAside) {
        const QString movedTo = QDir::toNativeSeparators(QFileInfo(record->movedAsidePath()).absoluteFilePath());
        QTimer::singleShot(0, this, [movedTo] {
            frmMessageBox box;
            box.setMessage(tr("练习记录已损坏，已另存为 %1，\n新的练习记录已经开始。").arg(movedTo),
                           frmMessageBox::Information);
            box.exec();
        });
    }
    return record;
}

void revir::recordAnswer(const QString &typed, Answer::Kind kind)
{
    Answer answer;
    answer.when = QDateTime::currentDateTimeUtc();
    answer.library = libraryName;
    answer.set = AppSettings::Pra;
    answer.item = session.item();
    answer.expected = session.code();
    answer.typed = typed;
    answer.kind = kind;
    answer.reactionMs = kind == Answer::Kind::Skip ? -1 : int(reactionClock.elapsed());
    openRecord()->add(answer);
    if (!mapStatisticsRefresh.isActive())
        mapStatisticsRefresh.start();
    // A wrong answer keeps the radical on screen: the next try is timed anew.
    if (kind == Answer::Kind::Wrong)
        reactionClock.start();
}

QStringList revir::weakRadicalItems()
{
    return LearnerModel().weakSet(*openRecord(), libraryName, library.itemsOf(RadicalLibrary::allRadicals),
                                  QDateTime::currentDateTimeUtc());
}
