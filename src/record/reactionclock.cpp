#include "record/reactionclock.h"

#include <QElapsedTimer>

ReactionClock::ReactionClock(Milliseconds now)
    : m_now(std::move(now))
{
}

ReactionClock::Milliseconds ReactionClock::steadyClock()
{
    return [] {
        static QElapsedTimer clock;
        if (!clock.isValid())
            clock.start();
        return clock.elapsed();
    };
}

void ReactionClock::start()
{
    m_startedAt = m_now();
    m_valid = true;
}

void ReactionClock::focusLost()
{
    m_valid = false;
}

int ReactionClock::elapsed() const
{
    if (!m_valid)
        return -1;
    const qint64 taken = m_now() - m_startedAt;
    if (taken < 0 || taken > idleLimitMs)
        return -1;
    return int(taken);
}
