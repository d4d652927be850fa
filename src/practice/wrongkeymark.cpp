#include "practice/wrongkeymark.h"

WrongKeyMark::WrongKeyMark(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(defaultDurationMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { setShown(false); });
}

void WrongKeyMark::wrongKey()
{
    m_timer.start();
    setShown(true);
}

void WrongKeyMark::cleared()
{
    m_timer.stop();
    setShown(false);
}

void WrongKeyMark::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged(shown);
}
