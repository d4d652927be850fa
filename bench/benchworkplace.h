#pragma once

#include <QString>
#include <QTemporaryDir>

class QLineEdit;
class QWidget;

// A temporary folder that is the working directory while it lives, so the
// settings file goes there, with an empty radical library "字根" inside.
// The remembered values start at their built-in values.
class BenchWorkplace final
{
public:
    BenchWorkplace();
    ~BenchWorkplace();
    Q_DISABLE_COPY(BenchWorkplace)

    QString libraryRoot() const;

    // Shows the window and waits until it has been exposed and painted.
    static void showAndSettle(QWidget &window);

    // Sends a key press carrying text to field, then lets the window repaint
    // what changed, as the event loop would before the next key arrives.
    // Returns the nanoseconds that took.
    static qint64 pressAndPaint(QLineEdit *field, const QString &text);

private:
    QTemporaryDir dir;
    QString previousDir;
};
