#pragma once

#include <QtGlobal>

#include <functional>

// Times how long the learner takes to answer a radical. A timing is kept only
// when it means something: not when the window lost the focus in between, and
// not when the learner left the radical on screen for over a minute.
class ReactionClock final
{
public:
    using Milliseconds = std::function<qint64()>;
    static constexpr qint64 idleLimitMs = 60000;

    // A monotonic clock; tests pass their own.
    explicit ReactionClock(Milliseconds now = steadyClock());

    // A radical has appeared.
    void start();
    void focusLost();
    // Milliseconds since start(), or -1 when not timed.
    int elapsed() const;

    static Milliseconds steadyClock();

private:
    Milliseconds m_now;
    qint64 m_startedAt = 0;
    bool m_valid = false;
};
