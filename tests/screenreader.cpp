#include "screenreader.h"

// Qt has no public switch for its accessibility. Qt's own accessibility
// tests turn it on through the platform interface; these declarations reach
// the same calls, as far as they are used. The call to accessibility() is
// not virtual: it reaches the platform interface's own accessibility, the
// one in force on a platform that has none of its own, as the offscreen
// platform has not.
QT_BEGIN_NAMESPACE
class QPlatformAccessibility
{
public:
    void setActive(bool active);
};
class QPlatformIntegration
{
public:
    QPlatformAccessibility *accessibility() const;
};
class QGuiApplicationPrivate
{
public:
    static QPlatformIntegration *platform_integration;
};
QT_END_NAMESPACE

namespace {

void switchOwnAccessibility(bool on)
{
    QGuiApplicationPrivate::platform_integration->accessibility()->setActive(on);
}

} // namespace

ScreenReader::ScreenReader(QWidget *window, QObject *watched)
{
    s_watched = watched;
    s_told.clear();
    // Asked once, Qt's accessibility stays active for the process, as it
    // does once a screen reader has come.
    if (!askForAccessibilityAsAScreenReaderDoes(window)) {
        switchOwnAccessibility(true);
        m_switchedOn = true;
    }
    QAccessible::installUpdateHandler(&ScreenReader::hear);
}

ScreenReader::~ScreenReader()
{
    QAccessible::installUpdateHandler(nullptr);
    if (m_switchedOn)
        switchOwnAccessibility(false);
    s_watched = nullptr;
}

int ScreenReader::toldAnything() const
{
    int all = 0;
    for (const int count : qAsConst(s_told))
        all += count;
    return all;
}

void ScreenReader::hear(QAccessibleEvent *event)
{
    if (event->object() == s_watched)
        ++s_told[event->type()];
}
