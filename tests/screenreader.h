#pragma once

#include <QAccessible>
#include <QHash>

class QObject;
class QWidget;

// While it lives, a screen reader listens to the program, and what Qt tells
// it about one object is counted by kind. Qt tells screen readers of changes
// only while its platform's accessibility is active.
class ScreenReader
{
public:
    // window: the top-level window holding watched, which a screen reader
    // on Windows asks for its accessibility.
    ScreenReader(QWidget *window, QObject *watched);
    ~ScreenReader();
    Q_DISABLE_COPY(ScreenReader)

    int told(QAccessible::Event kind) const { return s_told.value(kind); }
    int toldAnything() const;
    void forget() { s_told.clear(); }

private:
    static void hear(QAccessibleEvent *event);

    bool m_switchedOn = false;
    static inline QObject *s_watched = nullptr;
    static inline QHash<QAccessible::Event, int> s_told;
};

// What a screen reader does first on this system to reach the program's
// window: true when that made Qt's accessibility active. Where it is not
// done here (the offscreen platform, and AT-SPI, which goes by D-Bus), the
// test switches Qt's own accessibility on instead.
bool askForAccessibilityAsAScreenReaderDoes(QWidget *window);
