#pragma once

#include <QObject>

// Counts the paint events a widget receives, to make sure a measured step
// really put something on screen.
class PaintCounter final : public QObject
{
public:
    explicit PaintCounter(QObject *widget) { widget->installEventFilter(this); }

    int count() const { return paints; }

protected:
    bool eventFilter(QObject *, QEvent *event) override;

private:
    int paints = 0;
};
