#pragma once

#include "record/recordtypes.h"

#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QVector>

#include <memory>

class RecordWriter;

// The learning record: every judged answer, kept in an SQLite file beside the
// settings. Practice never waits on it and nothing here throws: when the file
// cannot be written, answers are simply not recorded and problem() says why.
class AnswerRecord final : public QObject
{
    Q_OBJECT

public:
    enum class OpenResult { Opened, MovedAside, FromNewerRelease, Unwritable };

    explicit AnswerRecord(QObject *parent = nullptr);
    ~AnswerRecord() override;
    Q_DISABLE_COPY(AnswerRecord)

    // Relative to the working directory, beside the settings file.
    static QString defaultPath();

    // Creates the file or brings an older one up to date. A file that is not
    // a record of ours (damaged or another program's) is renamed aside, never
    // deleted, and a fresh record is started. A record of a newer Kerudo is
    // left exactly as it is and nothing is recorded: the learner's history
    // goes on when they return to that release.
    OpenResult open(const QString &path);
    QString path() const { return m_path; }
    QString movedAsidePath() const { return m_movedAsidePath; }

    bool isRecording() const { return m_recording; }
    // A sentence for the window while not recording, else empty.
    QString problem() const;

    // One transaction, so a killed program loses at most this answer. An
    // answer without a time is refused.
    bool add(const Answer &answer);
    // All in one transaction: for imports and for filling large records.
    bool addAll(const QVector<Answer> &answers);
    // The figures of a run through a text, when it ends or is left.
    bool addTextRun(const TextRun &run);
    // Forgets every answer of one library.
    bool clear(const QString &library);

    // For RecordStatistics and LearnerModel; invalid while nothing is open.
    QSqlDatabase database() const;

signals:
    void answerAdded(const QString &library);
    // A run through a text of library was kept.
    void textRunAdded(const QString &library);

private:
    void close();
    bool write(const QVector<Answer> &answers);

    QString m_connection;
    QString m_path;
    QString m_movedAsidePath;
    bool m_recording = false;
    bool m_fromNewerRelease = false;
    std::unique_ptr<RecordWriter> m_writer;
};
