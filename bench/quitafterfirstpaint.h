#pragma once

#include <QObject>

class QWidget;

// Ends the event loop right after the watched window has painted for the
// first time, so that a whole start-up can be timed from outside the process.
class QuitAfterFirstPaint final : public QObject
{
public:
    explicit QuitAfterFirstPaint(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window;
    bool painted = false;
};
