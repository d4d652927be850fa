#pragma once

#include "mainwindow/mainwindow.h"
#include "practice/practicecontroller.h"
#include "settings/appsettings.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The main window on one library, with its practice controls at hand and a
// shuffle that keeps the listing order, so tests know which radical comes
// next. It starts with the settings given, by default those stored in the
// working folder.
class PracticeWindow
{
public:
    explicit PracticeWindow(const QString &libraryRoot, Settings settings = AppSettings::load())
        : window(LibraryCatalogue::single(libraryRoot), std::move(settings), [] { return 0u; })
    {
    }

    MainWindow window;
    PracticeController &controller = window.controller();
    QLineEdit *const codeField = window.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    QLabel *const picture = window.findChild<QLabel *>(QStringLiteral("label"));
    QLabel *const hint = window.findChild<QLabel *>(QStringLiteral("bmlabel"));
    QLabel *const itemCount = window.findChild<QLabel *>(QStringLiteral("zglabel"));
    QLabel *const position = window.findChild<QLabel *>(QStringLiteral("dqlabel"));
    QLabel *const progress = window.findChild<QLabel *>(QStringLiteral("jdlabel"));
    QPushButton *const next = window.findChild<QPushButton *>(QStringLiteral("pushButton"));
    QPushButton *const shuffle = window.findChild<QPushButton *>(QStringLiteral("pushButton_2"));
    QPushButton *const save = window.findChild<QPushButton *>(QStringLiteral("pushButton_3"));
    QComboBox *const sets = window.findChild<QComboBox *>(QStringLiteral("comboBox"));
    QCheckBox *const hintSwitch = window.findChild<QCheckBox *>(QStringLiteral("checkBox"));

    // The settings in force.
    const Settings &settings() const { return controller.settings(); }
    const PracticeSession &session() const { return controller.session(); }

    // Shows the window with the keyboard focus where the user finds it.
    void showActive()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    void choose(const QString &set)
    {
        // An entry keeps its set's stored name as its data.
        const int index = sets->findData(set);
        QVERIFY2(index >= 0, qPrintable(set));
        sets->setCurrentIndex(index);
        // What the combo box emits when the user picks an entry.
        QMetaObject::invokeMethod(sets, "activated", Q_ARG(int, index));
    }

    // One key press and release in the code field, carrying exactly text.
    void press(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(codeField, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(codeField, &up);
    }

    void type(const QString &text)
    {
        for (const QChar character : text)
            press(Qt::Key(character.toUpper().unicode()), character);
    }

    void commit(const QString &text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(codeField, &event);
    }

    QString shownItem() const { return session().item(); }
};
