#pragma once

// A simulated learner's memory after FSRS-4.5's model (the power forgetting
// curve and its published default parameters; bench/README.md names the
// source), shared by the learning benchmarks.

#include <QHash>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>

namespace SimulatedMemory {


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

// M_PI is POSIX, not C++: MinGW defines it only on request.
constexpr double kPi = 3.14159265358979323846;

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

} // namespace SimulatedMemory
