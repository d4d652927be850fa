// How fast practice teaches: simulated learners practise through Kerudo's
// own PracticeController and learning record, with the clocks injected so
// that simulated days pass at once.
//
//   bench_learning [radical learners [entry learners [sensitivity learners]]]
//                                                    (default: 200 200 10)
// KERUDO_BENCH_TRACE=1 prints every simulated day of every learner.
// KERUDO_BENCH_JOBS sets how many processes simulate side by side (default:
// one per core); each runs its own learners, each learner with its own
// controller, record and working folder.
//
// A learner remembers each item after FSRS-4.5's model of memory (the power
// forgetting curve and its published default parameters); bench/README.md
// names the source. Three ways of practising are compared on the same
// learners: the whole set shuffled round after round; the way the README
// told a learner to practise (the set, then 错字收集, then 薄弱字根 or
// 薄弱字词); and 今日复习. A fourth is a yardstick, not a way to practise:
// a schedule that sees the simulated memory. Printed per set: the answers
// and minutes until the learner would recall 95 % of the set a day later,
// and the recall a day after a week of a fixed number of answers a day.

#include "library/librarycatalogue.h"
#include "library/programsets.h"
#include "practice/practicecontroller.h"
#include "record/answerrecord.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// M_PI is POSIX, not C++: MinGW defines it only on request.
constexpr double kPi = 3.14159265358979323846;

// ---- The model of memory: FSRS-4.5 ------------------------------------------------

struct ModelParameters
{
    // FSRS-4.5's default weights w0..w16.
    std::array<double, 17> w{0.4872, 1.4003, 3.7145, 13.8206, 5.1618, 1.2298, 0.8975, 0.031, 1.6474,
                             0.1367, 1.0461, 2.1072, 0.0793, 0.3246, 1.587, 0.2272, 2.8755};
    double initialScale = 1.0; // multiplies the stability after the first sight
    double growthScale = 1.0;  // multiplies the stability gained by a recall
    double lapseScale = 1.0;   // multiplies the stability left after forgetting
    double slip = 0.03;        // chance of a wrong key although the item is recalled
};

constexpr double factor = 19.0 / 81.0;
constexpr double decay = -0.5;

double retrievability(double days, double stability)
{
    return std::pow(1.0 + factor * days / stability, decay);
}

struct Memory
{
    bool seen = false;
    double stability = 0.0; // days
    double difficulty = 0.0;
    double lastDay = 0.0;   // simulated time of the last review, in days
};

class Learner final
{
public:
    Learner(const ModelParameters &model, quint32 seed)
        : m_model(model)
        , m_random(seed)
    {
        // Learners differ: some keep what they learn longer than others.
        m_ability = std::exp(0.3 * normal());
    }

    double recallAt(const QString &item, double day) const
    {
        const auto found = m_memory.constFind(item);
        if (found == m_memory.cend() || !found->seen)
            return 0.0;
        return retrievability(std::max(0.0, day - found->lastDay), found->stability);
    }

    // What practising the item now would add to its recall a day later,
    // per key it would take: for the reference schedule that sees the
    // memory, never for Kerudo's own.
    double gainPerKey(const QString &item, double day, int keys) const
    {
        const auto found = m_memory.constFind(item);
        if (found == m_memory.cend() || !found->seen)
            return retrievability(1.0, firstStability()) / keys;
        const Memory &memory = *found;
        const double elapsed = std::max(0.0, day - memory.lastDay);
        const double r = retrievability(elapsed, memory.stability);
        const double before = retrievability(elapsed + 1.0, memory.stability);
        const double after = r * retrievability(1.0, recalledStability(memory, r))
                             + (1.0 - r) * retrievability(1.0, forgottenStability(memory, r));
        const double expectedKeys = keys + (1.0 - r) + r * m_model.slip;
        return (after - before) / expectedKeys;
    }

    // What the learner does with the item on screen: recalls its code or
    // not; a forgotten or new item is typed from the hint.
    struct Attempt
    {
        bool recalled = false;
        bool slips = false;
        double keyMs = 0.0; // per key
    };

    Attempt attempt(const QString &item, double day)
    {
        Memory &memory = m_memory[item];
        Attempt result;
        if (!memory.seen) {
            // Never seen: read from the hint, and so learnt.
            memory.seen = true;
            memory.stability = firstStability();
            memory.difficulty = clampDifficulty(m_model.w[4] + 2.0 * m_model.w[5] + 0.5 * normal());
            memory.lastDay = day;
            result.recalled = true; // typed right, from the hint
            result.keyMs = lookupMs();
            return result;
        }
        const double r = retrievability(std::max(0.0, day - memory.lastDay), memory.stability);
        result.recalled = m_random.generateDouble() < r;
        if (result.recalled) {
            result.slips = m_random.generateDouble() < m_model.slip;
            result.keyMs = recallMs(memory.stability);
            memory.stability = recalledStability(memory, r);
            memory.difficulty = nextDifficulty(memory.difficulty, 3);
        } else {
            // Forgotten: a wrong key, then the code read from the hint.
            result.keyMs = lookupMs();
            memory.stability = forgottenStability(memory, r);
            memory.difficulty = nextDifficulty(memory.difficulty, 1);
        }
        memory.lastDay = day;
        return result;
    }

private:
    double firstStability() const { return clampStability(m_model.w[0] * m_model.initialScale * m_ability); }
    // FSRS's "good" after a recall at r, and its "again" after forgetting.
    double recalledStability(const Memory &memory, double r) const
    {
        const std::array<double, 17> &w = m_model.w;
        const double gain = std::exp(w[8]) * (11.0 - memory.difficulty) * std::pow(memory.stability, -w[9])
                            * (std::exp(w[10] * (1.0 - r)) - 1.0);
        return clampStability(memory.stability * (1.0 + gain * m_model.growthScale));
    }
    double forgottenStability(const Memory &memory, double r) const
    {
        const std::array<double, 17> &w = m_model.w;
        const double left = w[11] * std::pow(memory.difficulty, -w[12])
                            * (std::pow(memory.stability + 1.0, w[13]) - 1.0) * std::exp(w[14] * (1.0 - r));
        return clampStability(std::min(memory.stability, left * m_model.lapseScale));
    }

    double normal()
    {
        // Box-Muller.
        const double u = std::max(1e-12, m_random.generateDouble());
        const double v = m_random.generateDouble();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * kPi * v);
    }
    double noise() { return std::exp(0.2 * normal()); }
    // Reading the code from the hint, and typing it.
    double lookupMs() { return 2500.0 * noise(); }
    // Recall gets faster as the memory grows stronger.
    double recallMs(double stability) { return (500.0 + 1500.0 / (1.0 + stability)) * noise(); }
    static double clampStability(double s) { return std::clamp(s, 0.01, 36500.0); }
    static double clampDifficulty(double d) { return std::clamp(d, 1.0, 10.0); }
    double nextDifficulty(double d, int grade) const
    {
        const std::array<double, 17> &w = m_model.w;
        const double d0 = w[4]; // the difficulty of a first "good"
        return clampDifficulty(w[7] * d0 + (1.0 - w[7]) * (d - w[6] * (grade - 3)));
    }

    ModelParameters m_model;
    QRandomGenerator m_random;
    double m_ability = 1.0;
    QHash<QString, Memory> m_memory;
};

// ---- Practising through the controller --------------------------------------------

// The last is no way a learner can practise: a schedule that sees the
// simulated memory and always shows the item whose practice adds most to
// tomorrow's recall per key. It tells how far from the best any schedule
// that only sees answers can be.
enum class Strategy { Shuffled, AsTheReadmeSays, Review, SeesTheMemory };
constexpr int strategyCount = 4;
const char *const strategyNames[] = {"shuffled set", "set, 错字收集, 薄弱字根/字词", "今日复习",
                                     "sees the memory (greedy; a reference)"};

struct Course
{
    QString label;
    QString root;     // a library holding the set alone
    QString set;
    QString weakSet;  // 薄弱字根 or 薄弱字词
    int answersPerDay;
};

struct Outcome
{
    int answersTo95 = -1; // -1: not within the days simulated
    double minutesTo95 = -1.0;
    double recallAfterWeek = 0.0;
};

constexpr int maxDays = 60;
constexpr int weekDays = 7;

class Run final
{
public:
    Run(const Course &course, Strategy strategy, const ModelParameters &model, quint32 seed)
        : m_course(course)
        , m_strategy(strategy)
        , m_learner(model, seed)
        , m_draws(seed ^ 0x5eed)
    {
    }

    Outcome go()
    {
        QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/kerudo-learning-XXXXXX"));
        QDir::setCurrent(folder.path());
        QDir().mkpath(QStringLiteral("CONFIG"));
        Settings settings;
        settings.hintShown = true;
        settings.progress.practisedSet = m_course.set;
        PracticeController controller(LibraryCatalogue::single(m_course.root), settings,
                                      [this] { return m_draws.generate(); });
        controller.setClocks([this] { return m_start.addMSecs(qint64(m_ms)); }, [this] { return qint64(m_ms); });
        m_controller = &controller;
        m_items = controller.session().items();
        // The record lives in memory: the simulation needs its answers, not
        // their safety on disk.
        QSqlQuery pragmas(controller.record()->database());
        for (const char *pragma : {"PRAGMA locking_mode = EXCLUSIVE", "PRAGMA journal_mode = MEMORY",
                                   "PRAGMA synchronous = OFF", "PRAGMA temp_store = MEMORY"})
            pragmas.exec(QString::fromLatin1(pragma));

        Outcome outcome;
        // A learner who gets there within the week goes on practising to its
        // end, for the recall after a week.
        for (int day = 0; day < maxDays && !(outcome.answersTo95 >= 0 && day >= weekDays); ++day) {
            // A session every evening at seven.
            m_dayIndex = day;
            m_ms = day * 86400000.0;
            practiseOneDay(outcome);
            if (qEnvironmentVariableIsSet("KERUDO_BENCH_TRACE"))
                std::fprintf(stderr, "%s day %d: %d answers, %d today, set of %d, recall a day later %.3f\n",
                             strategyNames[int(m_strategy)], day, m_answers, m_todayAnswers,
                             int(m_controller->session().items().size()), recallADayLater());
            if (qEnvironmentVariableIsSet("KERUDO_BENCH_TRACE"))
                std::fprintf(stderr, "    %d new, %d seen before (%d forgotten, %d at a recall above 0.97), mean "
                                     "recall when shown %.3f\n",
                             m_day.fresh, m_day.seen, m_day.forgotten, m_day.sure,
                             m_day.seen > 0 ? m_day.recallSum / m_day.seen : 0.0);
            m_day = Day();
            if (day == weekDays - 1)
                outcome.recallAfterWeek = recallADayLater();
        }
        if (outcome.answersTo95 < 0 && maxDays < weekDays)
            outcome.recallAfterWeek = recallADayLater();
        m_controller = nullptr;
        QDir::setCurrent(QDir::tempPath());
        return outcome;
    }

private:
    double now() const { return m_ms / 86400000.0; }

    double recallADayLater() const
    {
        double sum = 0.0;
        for (const QString &item : m_items)
            sum += m_learner.recallAt(item, now() + 1.0);
        return sum / m_items.size();
    }

    void practiseOneDay(Outcome &outcome)
    {
        const int budget = m_course.answersPerDay;
        m_todayAnswers = 0;
        switch (m_strategy) {
        case Strategy::Shuffled:
            if (m_controller->chosenSet() != m_course.set)
                m_controller->chooseSet(m_course.set);
            while (m_todayAnswers < budget && !done(outcome)) {
                if (practiseItem(outcome))
                    m_controller->shuffle(); // a round is over: 乱序
            }
            break;
        case Strategy::AsTheReadmeSays:
            // The set, carried on from the day before, for half of the day;
            // then what was answered wrongly; then the weak ones.
            if (m_controller->chosenSet() != m_course.set)
                m_controller->chooseSet(m_course.set);
            while (m_todayAnswers < budget / 2 && !done(outcome)) {
                if (practiseItem(outcome))
                    m_controller->shuffle();
            }
            m_controller->chooseSet(ProgramSets::wrongCollection);
            for (int left = int(m_controller->session().items().size()); left > 0 && !done(outcome); --left)
                practiseItem(outcome);
            while (m_todayAnswers < budget && !done(outcome)) {
                m_controller->chooseSet(m_course.weakSet);
                const int size = int(m_controller->session().items().size());
                if (size == 0)
                    break;
                for (int i = 0; i < size && m_todayAnswers < budget && !done(outcome); ++i)
                    practiseItem(outcome);
            }
            m_controller->chooseSet(m_course.set);
            break;
        case Strategy::Review:
            // 今日复习 chooses itself anew after each round; the day's
            // practice ends with the budget or when nothing is left.
            m_controller->chooseSet(ProgramSets::review);
            while (m_todayAnswers < budget && !done(outcome) && !m_controller->session().isEmpty())
                practiseItem(outcome);
            break;
        case Strategy::SeesTheMemory:
            while (m_todayAnswers < budget && !done(outcome))
                practiseBestItem(outcome);
            break;
        }
    }

    // The reference schedule: the item worth most per key, typed without
    // the controller, counted as the controller counts keys.
    void practiseBestItem(Outcome &outcome)
    {
        QString best;
        double bestGain = -1.0;
        for (const QString &item : std::as_const(m_items)) {
            const double gain = m_learner.gainPerKey(item, now(), keysOf(item));
            if (gain > bestGain) {
                bestGain = gain;
                best = item;
            }
        }
        const Learner::Attempt attempt = m_learner.attempt(best, now());
        const int keys = keysOf(best) + (!attempt.recalled || attempt.slips ? 1 : 0);
        for (int key = 0; key < keys; ++key)
            count(attempt.keyMs);
        m_ms += 300.0;
        checkRecall(outcome);
    }

    int keysOf(const QString &item)
    {
        auto found = m_keys.constFind(item);
        if (found == m_keys.cend())
            found = m_keys.insert(item, std::max(1, int(m_controller->codeOf(item).size())));
        return *found;
    }

    bool done(const Outcome &outcome) const { return outcome.answersTo95 >= 0 && m_dayIndex >= weekDays; }

    // Answers the item on screen; true when it was the last of a round.
    bool practiseItem(Outcome &outcome)
    {
        const PracticeSession &session = m_controller->session();
        if (session.isEmpty()) {
            ++m_todayAnswers; // nothing to answer: the day ends sooner
            return false;
        }
        const QString item = session.item();
        const QString code = session.code();
        const double recall = m_learner.recallAt(item, now());
        const Learner::Attempt attempt = m_learner.attempt(item, now());
        m_day.count(recall, attempt.recalled);
        const bool lastOfRound = session.nextIndex() == 0;
        if (!attempt.recalled || attempt.slips)
            press(QStringLiteral("z"), attempt.keyMs);
        for (const QChar key : code)
            press(QString(key), attempt.keyMs);
        m_ms += 300.0; // the next item appears
        checkRecall(outcome);
        return lastOfRound;
    }

    void checkRecall(Outcome &outcome)
    {
        if (outcome.answersTo95 < 0 && ++m_sinceCheck >= 5) {
            m_sinceCheck = 0;
            if (recallADayLater() >= 0.95) {
                outcome.answersTo95 = m_answers;
                outcome.minutesTo95 = m_practisedMs / 60000.0;
            }
        }
    }

    void press(const QString &key, double ms)
    {
        m_controller->answer(key);
        count(ms);
    }

    void count(double ms)
    {
        m_ms += ms;
        m_practisedMs += ms;
        ++m_answers;
        ++m_todayAnswers;
    }

    const Course &m_course;
    Strategy m_strategy;
    Learner m_learner;
    QRandomGenerator m_draws;
    PracticeController *m_controller = nullptr;
    QStringList m_items;
    QHash<QString, int> m_keys;
    const QDateTime m_start{QDate(2026, 3, 2), QTime(19, 0), Qt::UTC};
    int m_dayIndex = 0;
    double m_ms = 0.0;
    double m_practisedMs = 0.0;
    int m_answers = 0;
    int m_todayAnswers = 0;
    int m_sinceCheck = 0;
    // What a day's items were when shown, for the trace: a schedule shows
    // them when their recall has fallen, but not so far that they are lost.
    struct Day
    {
        int fresh = 0;
        int seen = 0;
        int forgotten = 0;
        int sure = 0;
        double recallSum = 0.0;
        void count(double recall, bool recalled)
        {
            if (recall <= 0.0) {
                ++fresh;
                return;
            }
            ++seen;
            recallSum += recall;
            forgotten += recalled ? 0 : 1;
            sure += recall > 0.97 ? 1 : 0;
        }
    } m_day;
};

// ---- Figures -----------------------------------------------------------------------

double quantile(QVector<double> values, double p)
{
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const double at = p * (values.size() - 1);
    const int below = int(std::floor(at));
    const int above = std::min(int(values.size()) - 1, below + 1);
    return values[below] + (values[above] - values[below]) * (at - below);
}

QString spread(const QVector<double> &values, int decimals)
{
    return QStringLiteral("%1 [%2–%3]")
        .arg(quantile(values, 0.5), 0, 'f', decimals)
        .arg(quantile(values, 0.1), 0, 'f', decimals)
        .arg(quantile(values, 0.9), 0, 'f', decimals);
}

struct Results
{
    QVector<Outcome> of[strategyCount];
};

// The learners firstSeed.. of one course and model, in this process.
Results simulateHere(const Course &course, const ModelParameters &model, int learners, quint32 firstSeed)
{
    Results results;
    for (int learner = 0; learner < learners; ++learner) {
        for (int s = 0; s < strategyCount; ++s)
            results.of[s].append(Run(course, Strategy(s), model, firstSeed + quint32(learner)).go());
    }
    return results;
}

// A worker prints one line per learner: for each strategy its answers and
// minutes to 95 % and its recall after a week.
void printOutcomes(const Results &results)
{
    for (int i = 0; i < results.of[0].size(); ++i) {
        for (int s = 0; s < strategyCount; ++s) {
            const Outcome &o = results.of[s][i];
            std::printf("%d %.17g %.17g ", o.answersTo95, o.minutesTo95, o.recallAfterWeek);
        }
        std::printf("\n");
    }
}

bool readOutcomes(const QByteArray &output, Results *results)
{
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() != 3 * strategyCount)
            continue;
        for (int s = 0; s < strategyCount; ++s)
            results->of[s].append({fields[3 * s].toInt(), fields[3 * s + 1].toDouble(), fields[3 * s + 2].toDouble()});
    }
    return true;
}

int jobs()
{
    const int wanted = qEnvironmentVariableIntValue("KERUDO_BENCH_JOBS");
    return wanted > 0 ? wanted : std::max(1, QThread::idealThreadCount());
}

// Splits the learners over jobs() processes of this program, each started
// as "--worker COURSE VARIATION FACTOR FIRSTSEED COUNT". The controller
// keeps its settings in the working folder, so learners cannot share a
// process's threads.
Results simulate(int course, int variation, double factor, int learners, quint32 firstSeed)
{
    const int parts = std::min(jobs(), std::max(1, learners));
    std::vector<std::unique_ptr<QProcess>> workers;
    int next = 0;
    for (int part = 0; part < parts; ++part) {
        const int count = learners / parts + (part < learners % parts ? 1 : 0);
        auto worker = std::make_unique<QProcess>();
        worker->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        worker->start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--worker"), QString::number(course), QString::number(variation),
                       QString::number(factor), QString::number(firstSeed + quint32(next)), QString::number(count)});
        next += count;
        workers.push_back(std::move(worker));
    }
    Results results;
    for (const auto &worker : workers) {
        if (!worker->waitForFinished(-1) || worker->exitCode() != 0) {
            std::fprintf(stderr, "a worker failed\n");
            std::exit(1);
        }
        readOutcomes(worker->readAllStandardOutput(), &results);
    }
    return results;
}

// Answers to 95 %, a learner who never got there counting the days simulated.
double answersOf(const Outcome &outcome, const Course &course)
{
    return outcome.answersTo95 >= 0 ? outcome.answersTo95 : double(maxDays * course.answersPerDay);
}

QVector<double> ratios(const Results &results, int strategy, const Course &course)
{
    QVector<double> values;
    for (int i = 0; i < results.of[0].size(); ++i)
        values << answersOf(results.of[strategy][i], course) / answersOf(results.of[0][i], course);
    return values;
}

void printTable(const Course &course, const Results &results)
{
    std::printf("\n== %s (%d answers a day; median [10th–90th percentile] over %d learners)\n",
                qUtf8Printable(course.label), course.answersPerDay, int(results.of[0].size()));
    std::printf("| strategy | answers to 95 %% a day later | minutes | reached | recall a day after a week |\n");
    std::printf("|---|---|---|---|---|\n");
    for (int s = 0; s < strategyCount; ++s) {
        QVector<double> answers, minutes, week;
        int reached = 0;
        for (const Outcome &o : results.of[s]) {
            answers << answersOf(o, course);
            if (o.answersTo95 >= 0) {
                ++reached;
                minutes << o.minutesTo95;
            }
            week << o.recallAfterWeek * 100.0;
        }
        std::printf("| %s | %s | %s | %d/%d | %s %% |\n", strategyNames[s], qUtf8Printable(spread(answers, 0)),
                    qUtf8Printable(spread(minutes, 0)), reached, int(results.of[s].size()),
                    qUtf8Printable(spread(week, 1)));
    }
    for (int s = 1; s < strategyCount; ++s)
        std::printf("%s ÷ shuffled, answers to 95 %%: %s\n", strategyNames[s],
                    qUtf8Printable(spread(ratios(results, s, course), 2)));
}

struct Variation
{
    const char *name;
    std::function<void(ModelParameters &, double)> apply;
};
const Variation variations[] = {
    {"stability after the first sight (w0)", [](ModelParameters &m, double f) { m.initialScale = f; }},
    {"stability gained by a recall (e^w8)", [](ModelParameters &m, double f) { m.growthScale = f; }},
    {"stability left after forgetting (w11)", [](ModelParameters &m, double f) { m.lapseScale = f; }},
    {"chance of a slip", [](ModelParameters &m, double f) { m.slip *= f; }},
};

// variation -1: the model as published.
ModelParameters modelOf(int variation, double factor)
{
    ModelParameters model;
    if (variation >= 0 && variation < int(std::size(variations)))
        variations[variation].apply(model, factor);
    return model;
}

// Each set in a library of its own, so that 今日复习 brings nothing else.
// The workers find them in the folder the first process made.
QVector<Course> courses(const QString &libraries)
{
    const QString radicalRoot = libraries + QStringLiteral("/五笔86字根");
    const QString entryRoot = libraries + QStringLiteral("/五笔86字词");
    return {
        {QStringLiteral("五笔86 全部字根"), radicalRoot, QStringLiteral("全部字根"), ProgramSets::weakRadicals, 100},
        {QStringLiteral("五笔86 常用字500"), entryRoot, QStringLiteral("常用字500"), ProgramSets::weakEntries, 300},
    };
}

bool makeLibraries(const QString &libraries)
{
    const QString bundled = qEnvironmentVariable("KERUDO_BENCH_LIBRARY", QStringLiteral(KERUDO_BENCH_LIBRARY))
                            + QStringLiteral("/五笔86");
    const QVector<Course> made = courses(libraries);
    QDir().mkpath(made[0].root);
    QDir().mkpath(made[1].root);
    if (!QFile::link(bundled + QStringLiteral("/全部字根"), made[0].root + QStringLiteral("/全部字根"))
        || !QFile::link(bundled + QStringLiteral("/常用字500.txt"), made[1].root + QStringLiteral("/常用字500.txt"))) {
        std::fprintf(stderr, "no bundled library at %s: build kerudo_radical_library and kerudo_character_sets\n",
                     qUtf8Printable(bundled));
        return false;
    }
    return true;
}

const char librariesVariable[] = "KERUDO_BENCH_LEARNING_LIBRARIES";

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();

    if (arguments.value(1) == QLatin1String("--worker") && arguments.size() == 7) {
        const QVector<Course> all = courses(qEnvironmentVariable(librariesVariable));
        const Course &course = all.at(arguments[2].toInt());
        printOutcomes(simulateHere(course, modelOf(arguments[3].toInt(), arguments[4].toDouble()),
                                   arguments[6].toInt(), arguments[5].toUInt()));
        return 0;
    }

    const auto count = [&arguments](int at, int otherwise) {
        return arguments.size() > at ? arguments.at(at).toInt() : otherwise;
    };
    const int learners[] = {count(1, 200), count(2, 200)};
    const int sensitivityLearners = count(3, 10);

    QTemporaryDir libraries(QDir::tempPath() + QStringLiteral("/kerudo-learning-libraries-XXXXXX"));
    if (!makeLibraries(libraries.path()))
        return 1;
    qputenv(librariesVariable, libraries.path().toLocal8Bit());
    const QVector<Course> all = courses(libraries.path());

    QElapsedTimer timer;
    timer.start();
    std::printf("%d processes side by side\n", jobs());
    for (int c = 0; c < 2; ++c) {
        if (learners[c] > 0)
            printTable(all[c], simulate(c, -1, 1.0, learners[c], 1000));
    }
    std::fflush(stdout);

    if (sensitivityLearners <= 0) {
        std::printf("\nsimulated in %.0f s\n", timer.elapsed() / 1000.0);
        return 0;
    }
    std::printf("\n== sensitivity: answers to 95 %% a day later, ÷ shuffled, median [10th–90th] over %d learners\n",
                sensitivityLearners);
    std::printf("| parameter | × | set | %s ÷ shuffled | %s ÷ shuffled | %s ÷ shuffled |\n", strategyNames[1],
                strategyNames[2], strategyNames[3]);
    std::printf("|---|---|---|---|---|---|\n");
    for (int v = 0; v < int(std::size(variations)); ++v) {
        for (const double f : {0.5, 1.5}) {
            for (int c = 0; c < 2; ++c) {
                const Results results = simulate(c, v, f, sensitivityLearners, 5000);
                std::printf("| %s | %.1f | %s | %s | %s | %s |\n", variations[v].name, f,
                            qUtf8Printable(all[c].set), qUtf8Printable(spread(ratios(results, 1, all[c]), 2)),
                            qUtf8Printable(spread(ratios(results, 2, all[c]), 2)),
                            qUtf8Printable(spread(ratios(results, 3, all[c]), 2)));
                std::fflush(stdout);
            }
        }
    }
    std::printf("\nsimulated in %.0f s\n", timer.elapsed() / 1000.0);
    return 0;
}
