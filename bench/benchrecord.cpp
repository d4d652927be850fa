#include "benchrecord.h"

#include "record/answerrecord.h"
#include "record/recordtypes.h"

#include <QHash>
#include <QRandomGenerator>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace BenchRecord {

namespace {

// key, then its radicals
const char *const kKeys[] = {
    "g王一五戋", "f土士二干十寸雨", "d大犬三古石厂", "s木丁西", "a工戈艹七",   "h目上止卜", "j日曰早虫",
    "k口川",     "l田甲四车力",     "m山由贝几",     "t禾竹夂攵", "r白手斤",    "e月用乃豕", "w人八",
    "q金钅勹儿夕", "y言讠文方广",   "u立辛六门疒",   "i水氵小",   "o火米灬",    "p之宀冖礻衤", "n已巳己尸心羽",
    "b子耳了也阝", "v女刀九臼",     "c又巴马厶",     "x纟幺弓匕",
};

// Keys beside each other on the keyboard, the usual slips.
const QString kRows[] = {QStringLiteral("qwertyuiop"), QStringLiteral("asdfghjkl"), QStringLiteral("zxcvbnm")};

QString neighbourOf(QChar key, QRandomGenerator &random)
{
    for (const QString &row : kRows) {
        const int at = row.indexOf(key);
        if (at < 0)
            continue;
        if (at == 0)
            return row.mid(1, 1);
        if (at == row.size() - 1)
            return row.mid(at - 1, 1);
        return row.mid(random.bounded(2) == 0 ? at - 1 : at + 1, 1);
    }
    return QStringLiteral("z");
}

double gauss(QRandomGenerator &random)
{
    // Box-Muller; enough for spreading reaction times.
    constexpr double kPi = 3.14159265358979323846;
    const double u = 1.0 - random.generateDouble();
    const double v = random.generateDouble();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * kPi * v);
}

} // namespace

const QString &library()
{
    static const QString name = QStringLiteral("五笔86");
    return name;
}

QStringList items()
{
    QStringList names;
    for (const char *entry : kKeys) {
        const QString keyAndRadicals = QString::fromUtf8(entry);
        for (int i = 1; i < keyAndRadicals.size(); ++i)
            names << QString(keyAndRadicals.at(0)) + keyAndRadicals.at(i) + QStringLiteral(".png");
    }
    return names;
}

bool fill(AnswerRecord &record, int answers, int days, const QDate &lastDay)
{
    QRandomGenerator random(20240510);
    const QStringList names = items();
    const QString set = QStringLiteral("全部字根");
    QStringList expected;
    QVector<double> difficulty;
    QStringList usualSlip;
    for (const QString &name : names) {
        expected << name.left(1);
        // A few radicals are much harder than the rest, as for real learners.
        difficulty << 0.35 * std::pow(random.generateDouble(), 3.0);
        usualSlip << neighbourOf(name.at(0), random);
    }

    QVector<QDate> practised;
    for (int back = days - 1; back >= 0; --back) {
        if (back == 0 || random.generateDouble() > 0.13)
            practised << lastDay.addDays(-back);
    }
    const int perDay = std::max(1, answers / int(practised.size()));

    QVector<Answer> batch;
    constexpr int kBatch = 20000;
    batch.reserve(kBatch);
    int written = 0;
    for (int d = 0; d < practised.size() && written < answers; ++d) {
        const double progress = double(d) / std::max(1, int(practised.size()) - 1);
        const int today = d == practised.size() - 1 ? answers - written : std::min(perDay, answers - written);
        QDateTime when(practised.at(d), QTime(19, 0));
        for (int i = 0; i < today; ++i) {
            const int which = int(random.bounded(quint32(names.size())));
            Answer answer;
            when = when.addMSecs(800 + random.bounded(2000));
            answer.when = when.toUTC();
            answer.library = library();
            answer.set = set;
            answer.item = names.at(which);
            answer.expected = expected.at(which);
            const double skill = 0.74 + 0.22 * progress - difficulty.at(which);
            const double draw = random.generateDouble();
            if (draw < 0.02) {
                answer.kind = Answer::Kind::Skip;
            } else if (draw < 0.02 + skill) {
                answer.kind = Answer::Kind::Right;
                answer.typed = answer.expected;
                const double typical = 1500.0 - 850.0 * progress + 2500.0 * difficulty.at(which);
                answer.reactionMs = random.generateDouble() < 0.02
                                        ? -1
                                        : std::clamp(int(typical * std::exp(0.35 * gauss(random))), 150, 20000);
            } else {
                answer.kind = Answer::Kind::Wrong;
                const double slip = random.generateDouble();
                answer.typed = slip < 0.03   ? QString()
                               : slip < 0.6 ? usualSlip.at(which)
                                            : neighbourOf(answer.expected.at(0), random);
            }
            batch << answer;
            if (batch.size() == kBatch) {
                if (!record.addAll(batch))
                    return false;
                batch.clear();
            }
            ++written;
        }
    }
    return batch.isEmpty() || record.addAll(batch);
}

} // namespace BenchRecord
