// How fast the course teaches: simulated learners (SimulatedMemory) start
// from nothing and go through the 五笔86 course from 横区 up to 常用字500,
// through Kerudo's own PracticeController, its record and its course, with
// the clocks injected so that simulated days pass at once.
//
//   bench_course [learners]     (default: 10)
//
// Two ways through the same stages in the same order are compared on the
// same learners: 今日复习 every day, which follows the course; and the stage
// in force's own set shuffled round after round, the next stage chosen once
// its goal is met. Printed: the answers and days until every stage's goal
// is met, and the answers by the time each stage's goal was.
//
// The simulated learner's key times are not those of a person (they model
// recall, not typing), so the course's speed goals are set out of the way
// here: what is compared is the answers to see every item and answer it
// surely, the goals' other two parts.

#include "library/librarycatalogue.h"
#include "library/programsets.h"
#include "practice/practicecontroller.h"
#include "record/answerrecord.h"
#include "settings/settings.h"
#include "simulatedlearner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

using namespace SimulatedMemory;

const QStringList kStages = QString::fromUtf8("横区 竖区 撇区 捺区 折区 全部字根 键名字 成字字根 识别码 一级简码 "
                                               "二级简码 常用字500")
                               .split(QLatin1Char(' '));
constexpr int kAnswersPerDay = 300;
constexpr int kMaxDays = 300;
constexpr int kAnswersBetweenChecks = 20;

enum class Strategy { Review, Shuffled };
const char *const strategyNames[] = {"今日复习 following the course", "each stage's set shuffled"};

struct Outcome
{
    int answers = -1; // -1: not within the days simulated
    int days = -1;
    QVector<int> answersByStage; // when each stage's goal was first met
};

class Run final
{
public:
    Run(const QString &root, Strategy strategy, quint32 seed)
        : m_root(root)
        , m_strategy(strategy)
        , m_learner(ModelParameters(), seed)
        , m_draws(seed ^ 0x5eed)
    {
    }

    Outcome go()
    {
        QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/kerudo-course-XXXXXX"));
        QDir::setCurrent(folder.path());
        QDir().mkpath(QStringLiteral("CONFIG"));
        PracticeController controller(LibraryCatalogue::single(m_root), Settings(),
                                      [this] { return m_draws.generate(); });
        controller.setClocks([this] { return m_start.addMSecs(qint64(m_ms)); }, [this] { return qint64(m_ms); });
        m_controller = &controller;
        QSqlQuery pragmas(controller.record()->database());
        for (const char *pragma : {"PRAGMA locking_mode = EXCLUSIVE", "PRAGMA journal_mode = MEMORY",
                                   "PRAGMA synchronous = OFF", "PRAGMA temp_store = MEMORY"})
            pragmas.exec(QString::fromLatin1(pragma));
        m_outcome.answersByStage = QVector<int>(kStages.size(), -1);
        for (int day = 0; day < kMaxDays && m_outcome.answers < 0; ++day) {
            m_ms = day * 86400000.0;
            practiseOneDay();
            if (qEnvironmentVariableIsSet("KERUDO_BENCH_TRACE"))
                std::fprintf(stderr, "%s day %d: %d answers, at %s\n", strategyNames[int(m_strategy)], day,
                             m_answers, qUtf8Printable(controller.chosenSet()));
            if (m_outcome.answers >= 0)
                m_outcome.days = day + 1;
        }
        m_controller = nullptr;
        QDir::setCurrent(QDir::tempPath());
        return m_outcome;
    }

private:
    void practiseOneDay()
    {
        int today = 0;
        if (m_strategy == Strategy::Review) {
            m_controller->chooseSet(ProgramSets::review);
            while (today < kAnswersPerDay && m_outcome.answers < 0 && !m_controller->session().isEmpty())
                today += answerItem();
            return;
        }
        while (today < kAnswersPerDay && m_outcome.answers < 0) {
            const QString &stage = kStages.at(std::min(m_met, int(kStages.size()) - 1));
            if (m_controller->chosenSet() != stage)
                m_controller->chooseSet(stage);
            const bool lastOfRound = m_controller->session().nextIndex() == 0;
            today += answerItem();
            if (lastOfRound)
                m_controller->shuffle();
        }
    }

    // Answers the item on screen; the keys it took.
    int answerItem()
    {
        const PracticeSession &session = m_controller->session();
        const QString item = session.item();
        const QString code = session.code();
        const Learner::Attempt attempt = m_learner.attempt(item, m_ms / 86400000.0);
        int keys = 0;
        if (!attempt.recalled || attempt.slips) {
            press(QStringLiteral("z"), attempt.keyMs);
            ++keys;
        }
        for (const QChar key : code) {
            press(QString(key), attempt.keyMs);
            ++keys;
        }
        m_ms += 300.0;
        return keys;
    }

    void press(const QString &key, double ms)
    {
        m_ms += ms;
        m_controller->answer(key);
        ++m_answers;
        if (++m_sinceCheck >= kAnswersBetweenChecks) {
            m_sinceCheck = 0;
            check();
        }
    }

    void check()
    {
        const CourseProgress progress = m_controller->courseProgress();
        while (m_met < kStages.size() && progress.stages().value(m_met).met) {
            m_outcome.answersByStage[m_met] = m_answers;
            ++m_met;
        }
        if (m_met >= kStages.size())
            m_outcome.answers = m_answers;
    }

    QString m_root;
    Strategy m_strategy;
    Learner m_learner;
    QRandomGenerator m_draws;
    PracticeController *m_controller = nullptr;
    const QDateTime m_start{QDate(2026, 3, 2), QTime(19, 0), Qt::UTC};
    double m_ms = 0.0;
    int m_answers = 0;
    int m_sinceCheck = 0;
    int m_met = 0; // stages met, in order
    Outcome m_outcome;
};

// The bundled sets of the stages, linked into a library of their own with
// a course through them.
bool makeLibrary(const QString &root)
{
    const QString bundled = qEnvironmentVariable("KERUDO_BENCH_LIBRARY", QStringLiteral(KERUDO_BENCH_LIBRARY))
                            + QStringLiteral("/五笔86");
    QByteArray course = "# kerudo-course 1\n";
    for (const QString &stage : kStages) {
        const bool folder = QFileInfo(bundled + QLatin1Char('/') + stage).isDir();
        const QString name = folder ? stage : stage + QStringLiteral(".txt");
        if (!QFile::link(bundled + QLatin1Char('/') + name, root + QLatin1Char('/') + name)) {
            std::fprintf(stderr, "no %s in %s: build kerudo_courses\n", qUtf8Printable(name), qUtf8Printable(bundled));
            return false;
        }
        course += QByteArray(folder ? "字根\t" : "字\t") + stage.toUtf8()
                  + "\tseen=100 accuracy=90 recent=8 ms=10000 cpm=1\n";
    }
    QFile file(root + QStringLiteral("/课程.course"));
    return file.open(QIODevice::WriteOnly) && file.write(course) == course.size();
}

double quantile(QVector<double> values, double p)
{
    if (values.isEmpty())
        return -1.0;
    std::sort(values.begin(), values.end());
    return values.at(std::min(int(values.size()) - 1, int(p * (values.size() - 1) + 0.5)));
}

QString spread(const QVector<double> &values)
{
    return QStringLiteral("%1 [%2–%3]")
        .arg(quantile(values, 0.5), 0, 'f', 0)
        .arg(quantile(values, 0.1), 0, 'f', 0)
        .arg(quantile(values, 0.9), 0, 'f', 0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int learners = app.arguments().size() > 1 ? app.arguments().at(1).toInt() : 10;
    QTemporaryDir library(QDir::tempPath() + QStringLiteral("/kerudo-course-library-XXXXXX"));
    if (!makeLibrary(library.path()))
        return 1;
    QVector<Outcome> outcomes[2];
    for (int learner = 0; learner < learners; ++learner) {
        for (int s = 0; s < 2; ++s)
            outcomes[s].append(Run(library.path(), Strategy(s), 1000 + quint32(learner)).go());
    }
    std::printf("%d learners, %d answers a day, median [10th–90th]\n\n", learners, kAnswersPerDay);
    std::printf("| strategy | answers to every goal | days | reached |");
    for (const QString &stage : kStages)
        std::printf(" %s |", qUtf8Printable(stage));
    std::printf("\n|---|---|---|---|");
    for (int i = 0; i < kStages.size(); ++i)
        std::printf("---|");
    std::printf("\n");
    for (int s = 0; s < 2; ++s) {
        QVector<double> answers;
        QVector<double> days;
        for (const Outcome &outcome : outcomes[s]) {
            if (outcome.answers >= 0) {
                answers << outcome.answers;
                days << outcome.days;
            }
        }
        std::printf("| %s | %s | %s | %d/%d |", strategyNames[s], qUtf8Printable(spread(answers)),
                    qUtf8Printable(spread(days)), int(answers.size()), learners);
        for (int i = 0; i < kStages.size(); ++i) {
            QVector<double> stage;
            for (const Outcome &outcome : outcomes[s]) {
                if (outcome.answersByStage.value(i) >= 0)
                    stage << outcome.answersByStage.at(i);
            }
            std::printf(" %s |", qUtf8Printable(QString::number(quantile(stage, 0.5), 'f', 0)));
        }
        std::printf("\n");
    }
    return 0;
}
