#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// One way for the user to leave a dialog: a click on one of its buttons, or
// a key (with modifiers) pressed on the dialog.
struct Exit
{
    QString button;
    int key = 0;
    Qt::KeyboardModifiers modifiers;

    static Exit click(const char *buttonName) { return {QLatin1String(buttonName), 0, Qt::NoModifier}; }
    static Exit press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { return {QString(), key, modifiers}; }

    void leave(QWidget *dialog) const
    {
        if (button.isEmpty()) {
            QTest::keyClick(dialog, Qt::Key(key), modifiers);
            return;
        }
        auto *target = dialog->findChild<QAbstractButton *>(button);
        QVERIFY2(target, qPrintable(button));
        QVERIFY2(target->isVisible(), qPrintable(button + QStringLiteral(" is hidden")));
        QTest::mouseClick(target, Qt::LeftButton);
    }
};
Q_DECLARE_METATYPE(Exit)

// What a modal dialog showed when it came up.
struct ModalSighting
{
    QString className;
    QString windowTitle;
    QString titleBar;
    QString message;
    QStringList visibleButtons;
    int visibleTopLevels = 0;
};

// Plays one step on each modal dialog (or each popup menu) in turn as it
// comes up, once it is the active window (keyboard shortcuts need that), and
// notes what each showed. A window beyond the script is closed, and one a step
// failed to close, or one that never became active, is closed after a while,
// so a test cannot hang.
class ModalDriver final : public QObject
{
public:
    using Step = std::function<void(QWidget *)>;
    enum class Target { Dialogs, Popups };

    explicit ModalDriver(QList<Step> script, Target target = Target::Dialogs)
        : steps(std::move(script))
        , find(target == Target::Dialogs ? &QApplication::activeModalWidget : &QApplication::activePopupWidget)
    {
        connect(&timer, &QTimer::timeout, this, &ModalDriver::poll);
        timer.start(5);
    }

    static Step leaveBy(const Exit &exit)
    {
        return [exit](QWidget *dialog) { exit.leave(dialog); };
    }

    QList<ModalSighting> sightings;

private:
    void poll()
    {
        QWidget *window = find();
        if (window && window == current && sinceStep.hasExpired(kStepTimeoutMs)) {
            QTest::qFail("the window is still open after its step", __FILE__, __LINE__);
            closeLeftOver(window);
            return;
        }
        if (!window || window == current)
            return;
        if (window != waiting) {
            waiting = window;
            sinceShown.start();
        }
        if (!takesKeys(window)) {
            if (sinceShown.hasExpired(kActivationTimeoutMs)) {
                QTest::qFail("the window never became the active one", __FILE__, __LINE__);
                current = window;
                sinceStep.start();
                closeLeftOver(window);
            }
            return;
        }
        current = window;
        sinceStep.start();
        sightings << sight(window);
        if (steps.isEmpty()) {
            closeLeftOver(window);
            return;
        }
        steps.takeFirst()(window);
        if (QTest::currentTestFailed())
            closeLeftOver(window);
    }

    // Whether keys pressed now reach the window and its shortcuts. A popup
    // takes them once shown. A dialog takes them once Qt has made it the
    // active window: the windows platform reports a window active
    // (isActiveWindow) as soon as the system has brought it to the front,
    // before Qt has handled that activation; a key chord sent in between
    // finds no shortcut, as the active window decides which ones apply.
    static bool takesKeys(const QWidget *window)
    {
        return window == QApplication::activePopupWidget() || window == QApplication::activeWindow();
    }

    static void closeLeftOver(QWidget *window)
    {
        if (window->isVisible())
            window->close();
    }

    static ModalSighting sight(QWidget *dialog)
    {
        ModalSighting seen;
        seen.className = QLatin1String(dialog->metaObject()->className());
        seen.windowTitle = dialog->windowTitle();
        if (auto *title = dialog->findChild<QLabel *>(QStringLiteral("lab_Title")))
            seen.titleBar = title->text();
        if (auto *info = dialog->findChild<QLabel *>(QStringLiteral("labInfo")))
            seen.message = info->text();
        for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
            if (button->isVisible() && !button->objectName().startsWith(QLatin1String("btnMenu")))
                seen.visibleButtons << button->text();
        for (const QWidget *window : QApplication::topLevelWidgets())
            seen.visibleTopLevels += window->isVisible() ? 1 : 0;
        return seen;
    }

    static constexpr qint64 kStepTimeoutMs = 3000;
    static constexpr qint64 kActivationTimeoutMs = 10000;

    QList<Step> steps;
    QWidget *(*find)();
    QPointer<QWidget> current;
    QPointer<QWidget> waiting;
    QElapsedTimer sinceStep;
    QElapsedTimer sinceShown;
    QTimer timer;
};
