#pragma once

#include <QObject>
#include <QTimer>

// Decides when the mark of a wrong key shows: from the wrong key for a
// moment, again from the start at every further wrong key, and no longer
// once a right key comes. It only says so; the window draws the mark, and
// never waits for it.
class WrongKeyMark final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(WrongKeyMark)

public:
    static constexpr int defaultDurationMs = 300;

    explicit WrongKeyMark(QObject *parent = nullptr);

    bool isShown() const { return m_shown; }
    int durationMs() const { return m_timer.interval(); }
    void setDurationMs(int ms) { m_timer.setInterval(ms); }

    void wrongKey();
    // A right key, a skip or a new item: the last key is no longer wrong.
    void cleared();

signals:
    void shownChanged(bool shown);

private:
    void setShown(bool shown);

    QTimer m_timer;
    bool m_shown = false;
};
