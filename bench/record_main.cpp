// The learning record's benchmarks:
//   bench_record [add] [large]
// add: one add() per judged key press, on an empty record and on a large
// one, and wrong keys inside entries with and without a radical blamed.
// large: a year of heavy practice (KERUDO_BENCH_ANSWERS answers, 1,000,000 by
// default), then its size on disk, everything the statistics window asks at
// once, the sets "薄弱字根" and "今日复习", the course (学习路线, and 今日复习
// following it), and opening the file.

#include "samples.h"

#include "library/radicallibrary.h"
#include "practice/coursepath.h"
#include "practice/librarycourse.h"
#include "practice/recordsets.h"
#include "record/answerrecord.h"
#include "record/recordstatistics.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <cmath>
#include <cstdio>

namespace {

const QString library = QStringLiteral("五笔86");
constexpr int radicalCount = 130;

QStringList radicalItems()
{
    QStringList items;
    for (int i = 0; i < radicalCount; ++i)
        items << QString(QChar(u'a' + i % 25)) + QChar(0x4e00 + i) + QStringLiteral(".png");
    return items;
}

// Answers as a learner gives them: mostly right, now and then a wrong key or
// a skip, reaction times around 800 ms with a long tail.
class Learner final {
public:
    explicit Learner(quint32 seed)
        : random(seed)
        , items(radicalItems())
    {
    }

    Answer next(const QDateTime &when)
    {
        Answer answer;
        answer.when = when;
        answer.library = library;
        answer.set = sets[random.bounded(int(std::size(sets)))];
        answer.item = items[random.bounded(int(items.size()))];
        answer.expected = answer.item.left(1);
        const int draw = random.bounded(100);
        answer.kind = draw < 88 ? Answer::Kind::Right : draw < 98 ? Answer::Kind::Wrong : Answer::Kind::Skip;
        answer.typed = answer.kind == Answer::Kind::Wrong ? QString(QChar(u'a' + random.bounded(25))) : answer.expected;
        if (answer.kind == Answer::Kind::Skip)
            answer.typed.clear();
        answer.reactionMs = answer.kind == Answer::Kind::Skip || draw == 50
            ? -1
            : int(std::min(60000.0, 300 + std::exp(6.2 + random.generateDouble() * 1.6)));
        return answer;
    }

private:
    QRandomGenerator random;
    QStringList items;
    const QString sets[4]
        = {QStringLiteral("全部字根"), QStringLiteral("横区"), QStringLiteral("错字收集"), QStringLiteral("薄弱字根")};
};

void benchAdd(AnswerRecord &record, const QString &name, int count)
{
    Learner learner(7);
    Samples samples(name);
    QDateTime when = QDateTime::currentDateTimeUtc();
    QElapsedTimer timer;
    for (int i = 0; i < count; ++i) {
        const Answer answer = learner.next(when.addSecs(i));
        timer.start();
        record.add(answer);
        samples.add(timer.nsecsElapsed());
    }
    samples.print();
}

void add()
{
    QTemporaryDir folder;
    AnswerRecord record;
    record.open(folder.filePath(QStringLiteral("record.sqlite")));
    benchAdd(record, QStringLiteral("add(), empty record"), 3000);
}

// Wrong keys inside entries of a character set, with and without the radical
// they stood for: blaming one also counts an answer in the radical's row.
void addInsideEntries()
{
    QTemporaryDir folder;
    AnswerRecord record;
    record.open(folder.filePath(QStringLiteral("record.sqlite")));
    const QStringList radicals = radicalItems();
    QRandomGenerator random(11);
    QDateTime when = QDateTime::currentDateTimeUtc();
    for (const bool blamed : {false, true, false, true}) {
        Samples samples(blamed ? QStringLiteral("add(), a wrong key inside an entry, its radical blamed")
                               : QStringLiteral("add(), a wrong key inside an entry, nothing blamed"));
        QElapsedTimer timer;
        for (int i = 0; i < 3000; ++i) {
            Answer answer;
            answer.when = when = when.addSecs(1);
            answer.library = library;
            answer.set = QStringLiteral("常用字3500");
            answer.item = QStringLiteral("常用字3500/") + QChar(0x4e00 + random.bounded(3500));
            answer.position = random.bounded(4);
            answer.expected = radicals.at(random.bounded(int(radicals.size()))).left(1);
            answer.typed = QString(QChar(u'a' + random.bounded(25)));
            answer.kind = Answer::Kind::Wrong;
            answer.reactionMs = 300 + random.bounded(2000);
            if (blamed)
                answer.blamed = radicals.at(random.bounded(int(radicals.size())));
            timer.start();
            record.add(answer);
            samples.add(timer.nsecsElapsed());
        }
        samples.print();
    }
}

qint64 fileSize(const QString &path)
{
    return QFileInfo(path).size() + QFileInfo(path + QStringLiteral("-wal")).size();
}

void large()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.sqlite"));
    bool overridden = false;
    const int wanted = qEnvironmentVariableIntValue("KERUDO_BENCH_ANSWERS", &overridden);
    const int total = overridden ? wanted : 1000000;
    const QDate today = QDate::currentDate();
    const QDate first = today.addDays(-364);

    {
        AnswerRecord record;
        record.open(path);
        Learner learner(42);
        QElapsedTimer timer;
        timer.start();
        // A day's answers in one batch, one session an evening, one answer every two seconds.
        const int perDay = total / 365;
        for (int day = 0; day < 365; ++day) {
            QVector<Answer> answers;
            const int count = day == 364 ? total - perDay * 364 : perDay;
            const QDateTime evening = QDateTime(first.addDays(day), QTime(19, 0), Qt::LocalTime).toUTC();
            for (int i = 0; i < count; ++i)
                answers << learner.next(evening.addSecs(2 * i));
            record.addAll(answers);
        }
        std::printf("filled %d answers over 365 days in %.1f s\n", total, timer.elapsed() / 1000.0);
        QSqlQuery(record.database()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));

        const qint64 bytes = fileSize(path);
        std::printf("on disk: %lld bytes, %.1f bytes per answer\n", bytes, double(bytes) / total);
        QSqlQuery tables(record.database());
        if (tables.exec(QStringLiteral("SELECT name, sum(pgsize) FROM dbstat GROUP BY name ORDER BY 2 DESC"))) {
            while (tables.next())
                std::printf(
                    "  %-40s %10lld bytes\n", qUtf8Printable(tables.value(0).toString()), tables.value(1).toLongLong());
        }
    }

    Samples opening(QStringLiteral("open()"));
    Samples window(QStringLiteral("statistics window, all queries"));
    Samples model(QStringLiteral("weak set (130 radicals)"));
    Samples review(QStringLiteral("review set 今日复习 (130 radicals)"));
    Samples csv(QStringLiteral("CSV export"));
    Samples coursePath(QStringLiteral("学习路线: the course read, measured and laid out (5 stages)"));
    Samples courseReview(QStringLiteral("今日复习 following the course"));
    QVector<Samples> parts{Samples(QStringLiteral("- today")), Samples(QStringLiteral("- all time")),
        Samples(QStringLiteral("- streak")), Samples(QStringLiteral("- daily, a year")),
        Samples(QStringLiteral("- radicals")), Samples(QStringLiteral("- confusions"))};
    const QStringList items = radicalItems();
    // A library whose 全部字根 holds the record's radicals, for the set the
    // program makes; the pictures are listed, never read.
    QTemporaryDir libraryFolder;
    const QDir setFolder(libraryFolder.filePath(RadicalLibrary::allRadicals));
    setFolder.mkpath(QStringLiteral("."));
    for (const QString &item : items)
        QFile(setFolder.filePath(item)).open(QIODevice::WriteOnly);
    // A course through two zones, all the radicals and two character sets
    // of 500 and 3,500 entries, as the bundled one reaches 常用字3500.
    const QDir zone(libraryFolder.filePath(QStringLiteral("横区")));
    zone.mkpath(QStringLiteral("."));
    for (const QString &item : items.mid(0, 26))
        QFile(zone.filePath(item)).open(QIODevice::WriteOnly);
    for (const int size : {500, 3500}) {
        QFile set(libraryFolder.filePath(QStringLiteral("常用字%1.txt").arg(size)));
        set.open(QIODevice::WriteOnly);
        for (int i = 0; i < size; ++i)
            set.write(QString(QChar(0x4e00 + i)).toUtf8() + "\tabcd ab\n");
    }
    QFile courseFile(libraryFolder.filePath(CourseFile::fileName));
    courseFile.open(QIODevice::WriteOnly);
    courseFile.write("# kerudo-course 1\n字根\t横区\n字根\t全部字根\n字\t常用字500\n字\t常用字3500\n文章\t文章\n");
    courseFile.close();
    const RadicalLibrary radicalLibrary(libraryFolder.path());
    for (int run = 0; run < 11; ++run) {
        QElapsedTimer timer;
        AnswerRecord record;
        timer.start();
        record.open(path);
        opening.add(timer.nsecsElapsed());

        QElapsedTimer part;
        const auto timed = [&part, &parts](int index, auto &&call) {
            part.start();
            auto result = call();
            parts[index].add(part.nsecsElapsed());
            return result;
        };
        timer.start();
        const RecordStatistics statistics(record);
        const Totals day = timed(0, [&] { return statistics.today(library, today); });
        const Totals all = timed(1, [&] { return statistics.allTime(library); });
        const int streak = timed(2, [&] { return statistics.streakDays(library, today); });
        const QVector<DayPoint> points = timed(3, [&] { return statistics.daily(library, first, today); });
        const QVector<RadicalStats> radicals = timed(4, [&] { return statistics.radicals(library); });
        const QVector<Confusion> confusions = timed(5, [&] { return statistics.confusions(library); });
        window.add(timer.nsecsElapsed());
        if (run == 0)
            std::printf("today %d, all time %d (median %d ms), streak %d, %d days, %d radicals, %d confusions\n",
                day.answers, all.answers, all.medianMs, streak, int(points.size()), int(radicals.size()),
                int(confusions.size()));

        timer.start();
        const QStringList weak = RecordSets(record, radicalLibrary, library, QDateTime::currentDateTimeUtc()).weakRadicals();
        model.add(timer.nsecsElapsed());
        if (run == 0)
            std::printf("weak set of %d\n", int(weak.size()));

        // As the controller chooses 今日复习 the next evening, when radicals
        // are due: the record's rows, then the schedule.
        timer.start();
        const QStringList due =
            RecordSets(record, radicalLibrary, library, QDateTime::currentDateTimeUtc().addDays(1)).review();
        review.add(timer.nsecsElapsed());
        if (run == 0)
            std::printf("review set of %d\n", int(due.size()));
        // As the menu opens 学习路线: the course read, measured from the
        // record, and laid out as the window shows it.
        timer.start();
        const LibraryCourse course(radicalLibrary);
        const CourseProgress progress = course.progress(radicalLibrary, &record, library);
        const int inForce = course.stageInForce(progress, QString());
        const CoursePath shown(course.file(), progress, inForce,
                               CoursePath::paceOf({int(statistics.today(library, today).answers)}));
        coursePath.add(timer.nsecsElapsed());
        if (run == 0)
            std::printf("course of %d stages, the stage in force %d, %d days left\n", int(shown.rows().size()),
                        inForce, shown.daysLeft());

        // As the controller chooses 今日复习 with the course: the stage in
        // force measured, then the review with its newcomers.
        timer.start();
        const LibraryCourse followed(radicalLibrary);
        const CourseProgress measured = followed.progress(radicalLibrary, &record, library);
        const CourseFile::Stage &stage = followed.file().stages().at(followed.stageInForce(measured, QString()));
        const QStringList followedDue = RecordSets(record, radicalLibrary, library,
                                                   QDateTime::currentDateTimeUtc().addDays(1))
                                            .review(radicalLibrary.itemsOf(stage.set));
        courseReview.add(timer.nsecsElapsed());
        if (run == 0)
            std::printf("review set following the course of %d\n", int(followedDue.size()));
        if (run < 3) {
            timer.start();
            statistics.exportCsv(library, folder.filePath(QStringLiteral("export.csv")), nullptr);
            csv.add(timer.nsecsElapsed());
        }
    }
    opening.print();
    window.print();
    for (const Samples &samples : qAsConst(parts))
        samples.print();
    model.print();
    review.print();
    coursePath.print();
    courseReview.print();
    csv.print();

    AnswerRecord record;
    record.open(path);
    benchAdd(record, QStringLiteral("add(), large record"), 3000);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList picked = QCoreApplication::arguments().mid(1);
    const auto wanted
        = [&picked](const char *name) { return picked.isEmpty() || picked.contains(QLatin1String(name)); };
    if (wanted("add")) {
        std::printf("== record: add() with synchronous=NORMAL in WAL\n");
        add();
        addInsideEntries();
    }
    if (wanted("large")) {
        std::printf("== record: a year of practice\n");
        large();
    }
    return 0;
}
